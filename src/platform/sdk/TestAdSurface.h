#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/Drawable.h"
#include "platform/sdk/AdMediationTypes.h"

namespace engine {
class Engine;
}

namespace sdk {

/// A rectangle in canvas pixels (x right, y down).
struct AdRect {
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  float h = 0.0f;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

/// A box standing in for an ad view (banner, MREC, overlay) in its zone.
struct AdPlaceholder {
  /// What it stands for (format and ad unit), for logs and tests; the box
  /// itself reads only "Test ad" (in the player's language), as a player needs no ad unit.
  std::string label;
  AdRect rect;
  Rgba background{40, 40, 48, 255};
  bool visible = false;
  /// Runs when the player clicks inside the visible box.
  std::function<void()> onClick;
};

/// A full-screen test ad as a local SDK presents it.
struct FullScreenTestAd {
  /// What it stands for (format and ad unit), for logs and tests; not drawn.
  std::string label;
  /// Real seconds it must stay up before it counts as watched and can be closed.
  double completeAfterSeconds = 0.0;
  /// Headless: real seconds after which it closes by itself; none in a window.
  std::optional<double> autoCloseSeconds;
  std::function<void()> onCompleted;
  std::function<void()> onClicked;
  std::function<void()> onClosed;
};

/// The screen area the local ad SDKs draw on, above the game's screens: one
/// full-screen test ad at a time with a close button, and the placeholders of
/// the ad views. Pointer clicks (canvas pixels) reach the close button, the
/// full-screen ad and the visible placeholders. It draws on the overlay layer,
/// above the game's screens. Get it with `engine.System<sdk::TestAdSurface>()`.
class TestAdSurface : public engine::EngineSystem, public render::Drawable {
 public:
  static float CanvasWidth() { return static_cast<float>(render::CanvasShape::width()); }
  static float CanvasHeight() { return static_cast<float>(render::CanvasShape::height()); }
  static constexpr float kCloseButtonSize = 72.0f;

  explicit TestAdSurface(engine::Engine& engine);

  /// Puts `ad` on screen; false (and nothing shown) when one is already up.
  bool Present(FullScreenTestAd ad);
  bool IsPresenting() const { return current_.has_value(); }
  /// The label of the full-screen ad on screen, or empty.
  std::string PresentedLabel() const { return current_ ? current_->ad.label : std::string(); }
  /// True once the ad on screen may be closed (its close button is shown).
  bool CanClose() const;
  /// Where the close button of the full-screen ad is.
  static AdRect CloseButtonRect();

  /// Adds a placeholder (hidden unless `visible`); returns its id.
  int AddPlaceholder(AdPlaceholder placeholder);
  /// The placeholder with `id`, or null once removed.
  AdPlaceholder* Placeholder(int id);
  void RemovePlaceholder(int id);
  const std::map<int, AdPlaceholder>& Placeholders() const { return placeholders_; }

  /// Completes, closes and routes clicks, once per frame.
  void OnFrame() override;
  /// The topmost visible placeholder under a canvas point, if any.
  const AdPlaceholder* PlaceholderAt(float x, float y) const;
  void Draw(render::Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(render::DrawLayer::Overlay); }

 private:
  struct Presented {
    FullScreenTestAd ad;
    double shownAt = 0.0;
    bool completed = false;
  };
  double Now() const;
  void HandleClick(float x, float y);
  void Close();
  void DrawPlaceholder(render::Renderer& r, const AdPlaceholder& p) const;
  void DrawFullScreen(render::Renderer& r) const;

  engine::Engine& engine_;
  std::optional<Presented> current_;
  std::map<int, AdPlaceholder> placeholders_;
  int nextId_ = 1;
};

}  // namespace sdk
