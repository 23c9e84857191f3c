#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace ui {

/// How much of an image is shown by `fillAmount`.
enum class FillMethod {
  None,        // the whole image
  Horizontal,  // from the left edge
  Vertical,    // from the bottom edge
  Radial360,   // clockwise from the top
};

/// A coloured picture in the element's rectangle: the sprite when one is set,
/// otherwise a rounded panel (or an ellipse) in `color`, optionally with an
/// outline and a darker lower edge that makes buttons look pressable.
class Image : public engine::ComponentOf<Image, Graphic> {
 public:
  const Sprite* sprite = nullptr;
  /// Without a sprite: an ellipse instead of a rounded rectangle.
  bool ellipse = false;
  float cornerRadius = 0;
  /// Pixels of darker edge drawn below the panel (0: flat).
  float shade = 0;
  /// How much lighter the top of the panel is than its bottom (0: flat colour).
  float gradient = 0;
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;
  FillMethod fillMethod = FillMethod::None;
  /// The shown part, 0..1; tween it with `tween::DOFillAmount(image->fillAmount, ...)`.
  float fillAmount = 1;

  void DrawGraphic(render::Renderer& r, float alpha) override;

 private:
  void DrawBody(render::Renderer& r, const ToCanvas& map, const render::Rect& local, Color c);
  render::Rect FillClip(const RectTransform& rt) const;
};

}  // namespace ui
