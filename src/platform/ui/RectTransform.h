#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Renderer.h"

namespace ui {

/// The rectangle of a UI element, placed in its parent's rectangle. Canvas
/// pixels, y pointing down: anchor and pivot (0, 0) are the top-left corner,
/// (1, 1) the bottom-right. The element's `Transform` holds the pivot's place
/// (so tweens that move or scale the transform move the element); the
/// anchored position is that place relative to the anchor point.
class RectTransform : public engine::ComponentOf<RectTransform> {
 public:
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  /// The size beyond the anchors' span (the whole size when anchors meet).
  engine::Vec2 sizeDelta{100, 100};

  /// Width and height in the element's own (unscaled) pixels.
  engine::Vec2 size() const;
  /// The rectangle in the element's own space, relative to the pivot.
  render::Rect rect() const;
  /// The pivot relative to the anchor point, in the parent's pixels.
  engine::Vec2 anchoredPosition() const;
  /// Moves the pivot to `p` relative to the anchor point. Set anchors, pivot
  /// and sizes first: a later change of them keeps the transform's place.
  void SetAnchoredPosition(engine::Vec2 p);
  /// A point of the rectangle given in normalised coordinates ((0.5, 0.5) is
  /// the centre), in canvas pixels.
  engine::Vec2 CanvasPoint(engine::Vec2 normalised) const;
  /// The centre of the rectangle in canvas pixels.
  engine::Vec2 CanvasCenter() const { return CanvasPoint({0.5f, 0.5f}); }
  /// The axis-aligned bounds on the canvas, scale included.
  render::Rect CanvasBounds() const;
  /// True when the canvas point lies inside the (scaled, rotated) rectangle.
  bool Contains(engine::Vec2 canvasPoint) const;
  /// The RectTransform of the parent object, or null at a canvas root.
  RectTransform* ParentRect() const;
  /// Places this element and every element below it again at the anchored
  /// positions last set, for a tree built apart from the parent it now has.
  void Relayout();
  /// Sets `sizeDelta` and keeps every element below where it stands relative
  /// to its anchors, wherever a tween or a script last moved it.
  void Resize(engine::Vec2 newSizeDelta);

 private:
  engine::Vec2 AnchorReference() const;
  engine::Vec2 anchored_{};
};

}  // namespace ui
