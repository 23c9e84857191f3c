/*
 * Scrolls by moving the content's Transform; no scroll offset is stored. `Scrolled` derives the
 * offset from the current positions, and both dragging and the normalised setter go through
 * `SetScrolled`, which keeps it between 0 and `Range`.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"

namespace ui {

void ScrollRect::Describe(content::TypeBuilder<ScrollRect>& t) {
  t.Field("content", &ScrollRect::content, content::Required);
}

float ScrollRect::Range() const {
  auto* viewport = GetComponent<RectTransform>();
  if (!content || !viewport) return 0;
  return std::max(0.0f, content->size().y - viewport->size().y);
}

float ScrollRect::Scrolled() const {
  auto* viewport = GetComponent<RectTransform>();
  if (!content || !viewport) return 0;
  // Both tops are in the viewport's space: with the viewport's top at -200 and the content's at
  // -350, 150 pixels are scrolled.
  float contentTop = content->transform().localPosition().y + content->rect().y;
  return viewport->rect().y - contentTop;
}

void ScrollRect::SetScrolled(float s) {
  if (!content) return;
  s = std::clamp(s, 0.0f, Range());
  engine::Transform& t = content->transform();
  engine::Vec2 p = t.localPosition();
  // Shifts by the difference only: going from 150 to 200 moves the content up by 50.
  t.SetLocalPosition({p.x, p.y + Scrolled() - s});
}

float ScrollRect::verticalNormalizedPosition() const {
  float range = Range();
  // Also avoids dividing by zero when nothing can scroll.
  return range <= 0 ? 1.0f : std::clamp(1.0f - Scrolled() / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  SetScrolled((1.0f - std::clamp(v, 0.0f, 1.0f)) * Range());
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  // Dragging the finger up shows what lies further down.
  SetScrolled(Scrolled() - e.delta.y);
}

}  // namespace ui
