/*
 * Supplies the default hit test, against the element's rectangle, and the mapping used for
 * drawing.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Transform.h"

namespace ui {

bool Graphic::Raycast(engine::Vec2 canvasPoint) const {
  if (!raycastTarget) return false;
  RectTransform* rt = rectTransform();
  return rt && rt->Contains(canvasPoint);
}

ToCanvas Graphic::Mapper() const {
  // The returned function keeps this pointer, so it must not outlive the element.
  const engine::Transform* t = &transform();
  return [t](engine::Vec2 p) { return t->TransformPoint(p); };
}

}  // namespace ui
