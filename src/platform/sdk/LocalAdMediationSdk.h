/*
 * Declares a simulated mediation SDK whose ad calls lead to two families of private methods, one
 * for full-screen ads and one for views placed on the canvas. Each family works on a format struct
 * that bundles the kind, the texts, the event callbacks and the state per unit id, so two ad
 * formats can share one implementation. Both families share the timers, the settings, the outcome
 * script and the initialized flag.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/engine/EngineSystem.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/AdOutcomeScript.h"
#include "platform/sdk/LocalAdSettings.h"
#include "platform/sdk/SdkTimers.h"
#include "platform/sdk/TestAdSurface.h"

namespace engine {
class Engine;
}

namespace sdk {

/// The mediation SDK as it behaves in test mode, without a network: loads
/// answer after the configured latency with the configured fill and failure
/// rates (or the outcomes a test queued on `Script()`), full-screen ads appear
/// as test ads on the `TestAdSurface`, banners and medium rectangles as
/// labelled placeholders in their zones. Get it with
/// `engine.System<sdk::LocalAdMediationSdk>()` and `Configure` it.
class LocalAdMediationSdk : public AdMediationSdk, public engine::EngineSystem {
 public:
  explicit LocalAdMediationSdk(engine::Engine& engine);

  /// Applies `settings` (and reseeds the random outcomes).
  void Configure(const LocalAdSettings& settings);
  const LocalAdSettings& Settings() const { return settings_; }
  /// Where tests queue exact outcomes.
  AdOutcomeScript& Script() { return script_; }
  // Empty until SetUserId is called; the id is stored for reading back and goes into no event.
  const std::string& UserId() const { return userId_; }

  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void SetUserId(const std::string& userId) override { userId_ = userId; }

  bool IsInterstitialReady(const std::string& adUnitId) const override;
  void LoadInterstitial(const std::string& adUnitId) override;
  void ShowInterstitial(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  void ShowRewardedAd(const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId, AdViewPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Rgba color) override;
  // Takes pixels, unlike the point given to UpdateMRecPosition, which is scaled by the screen
  // density.
  void SetBannerWidth(const std::string& adUnitId, float widthPixels) override;
  void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;

  void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
  void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;
  void UpdateMRecPosition(const std::string& adUnitId, float x, float y) override;
  void ShowMRec(const std::string& adUnitId) override;
  void HideMRec(const std::string& adUnitId) override;

  float GetScreenDensity() const override { return settings_.screenDensity; }

 private:
  // Load moves Idle to Loading; the answer makes it Ready on a fill or Idle on a failure, and Show
  // turns Ready back to Idle.
  enum class UnitState { Idle, Loading, Ready };
  struct FullScreenFormat {
    AdKind kind;
    const char* format;
    const char* label;
    // Points to the inherited events of this format and does not own them.
    FullScreenCallbacks* callbacks;
    std::map<std::string, UnitState> units;
  };
  struct ViewUnit {
    // Handle given by the surface. Refresh does nothing when the surface finds no placeholder for
    // it.
    int placeholder = 0;
    // Grows by one each time the same id is re-created, so a late load answer for the earlier view
    // can be recognised.
    int generation = 0;
    AdViewPosition position = AdViewPosition::BottomCenter;
    // When set, it takes precedence over position.
    std::optional<std::pair<float, float>> pointDp;
    // Empty means the full canvas width; read for banners only.
    std::optional<float> widthPixels;
    std::optional<Rgba> background;
    bool loaded = false;
    bool shown = false;
    // Limits revenue to one report per created view.
    bool paid = false;
  };
  struct ViewFormat {
    AdKind kind;
    const char* format;
    const char* label;
    ViewCallbacks* callbacks;
    // Entries are replaced in place and not erased, and std::map does not move its nodes, so a
    // pointer from FindView survives later insertions.
    std::map<std::string, ViewUnit> units;
  };

  MediationAdInfo Info(const char* format, const std::string& adUnitId) const;
  static bool IsReady(const FullScreenFormat& f, const std::string& adUnitId);
  void Load(FullScreenFormat& f, const std::string& adUnitId);
  void Show(FullScreenFormat& f, const std::string& adUnitId);
  void Present(FullScreenFormat& f, const std::string& adUnitId, ShowOutcome outcome);
  void FailDisplay(FullScreenFormat& f, const std::string& adUnitId, int code,
                   const std::string& message);
  void GrantReward(const std::string& adUnitId);

  void CreateView(ViewFormat& f, const std::string& adUnitId, AdViewPosition position);
  void LoadView(ViewFormat& f, const std::string& adUnitId);
  void SetViewShown(ViewFormat& f, const std::string& adUnitId, bool shown);
  // Must follow every change to a ViewUnit; otherwise the placeholder keeps its old rectangle,
  // colour and visibility.
  void Refresh(ViewFormat& f, const std::string& adUnitId);
  AdRect ViewRect(const ViewFormat& f, const ViewUnit& unit) const;
  ViewUnit* FindView(ViewFormat& f, const std::string& adUnitId);

  TestAdSurface& surface_;
  SdkTimers timers_;
  LocalAdSettings settings_;
  AdOutcomeScript script_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::string userId_;
  // Timer and ad callbacks capture these four structs by reference, so they have to stay in place
  // while callbacks are pending.
  FullScreenFormat interstitials_;
  FullScreenFormat rewardeds_;
  ViewFormat banners_;
  ViewFormat mrecs_;
};

}  // namespace sdk
