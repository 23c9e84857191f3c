#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shapes.h"

namespace ui {

/// Something a canvas draws in its element's rectangle: images, labels,
/// particle effects. Its canvas draws graphics in hierarchy order (later
/// siblings on top) and finds pointer hits in the reverse order.
class Graphic : public engine::Component {
 public:
  Color color;
  /// Takes pointer hits (and hides whatever lies under it from them).
  bool raycastTarget = true;

  /// The element's rectangle; null when the object has none.
  RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
  /// Draws the graphic; `alpha` is the product of the canvas groups above.
  virtual void DrawGraphic(render::Renderer& r, float alpha) = 0;
  /// True when a pointer at `canvasPoint` hits this graphic.
  virtual bool Raycast(engine::Vec2 canvasPoint) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  /// Maps the element's own space to the canvas through its transform.
  ToCanvas Mapper() const;
};

}  // namespace ui
