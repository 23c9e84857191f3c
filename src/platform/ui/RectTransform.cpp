/*
 * Works out UI rectangles from anchors, pivot and size delta, and keeps each element's transform
 * at its pivot. Sizes are computed on request by walking up the parents, so a changed anchor or
 * size shows at once. Places are stored in the transform, so they have to be set again after the
 * parent's rectangle changes.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"

namespace ui {
using engine::Vec2;

RectTransform* RectTransform::ParentRect() const {
  engine::GameObject* parent = gameObject().parentObject();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// With anchors 0 to 1 in a parent 400 wide, a `sizeDelta` of -20 gives a width of 380.
Vec2 RectTransform::size() const {
  RectTransform* parent = ParentRect();
  if (!parent) return sizeDelta;
  Vec2 ps = parent->size();
  return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
          ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

render::Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// Stretched anchors meet at the pivot's share of their span: anchors 0.5 to 1 with pivot 0.5 give
// 0.75, which is x = 100 in a 400 wide parent whose left edge is at -200.
Vec2 RectTransform::AnchorReference() const {
  RectTransform* parent = ParentRect();
  if (!parent) return {};
  render::Rect pr = parent->rect();
  Vec2 anchor = anchorMin +
                Vec2{(anchorMax.x - anchorMin.x) * pivot.x, (anchorMax.y - anchorMin.y) * pivot.y};
  return {pr.x + pr.w * anchor.x, pr.y + pr.h * anchor.y};
}

// Read back from the transform, not from `anchored_`, so movement by tweens counts.
Vec2 RectTransform::anchoredPosition() const {
  return transform().localPosition() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  anchored_ = p;
  transform().SetLocalPosition(AnchorReference() + p);
}

void RectTransform::Relayout() {
  SetAnchoredPosition(anchored_);
  const engine::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* child = t.GetChild(i)->gameObject().GetComponent<RectTransform>()) child->Relayout();
}

namespace {
void CollectBelow(const engine::Transform& t, std::vector<std::pair<RectTransform*, Vec2>>& out) {
  for (int i = 0; i < t.childCount(); ++i) {
    engine::Transform& child = *t.GetChild(i);
    if (auto* rect = child.gameObject().GetComponent<RectTransform>())
      out.emplace_back(rect, rect->anchoredPosition());
    CollectBelow(child, out);
  }
}
}  // namespace

void RectTransform::Resize(Vec2 newSizeDelta) {
  std::vector<std::pair<RectTransform*, Vec2>> below;
  // Must run before the size changes, since anchored positions are measured against the parent's
  // current rectangle.
  CollectBelow(transform(), below);
  sizeDelta = newSizeDelta;
  // Sizes follow from the anchors at once; only the places need setting again.
  for (auto& [rect, at] : below) rect->SetAnchoredPosition(at);
}

Vec2 RectTransform::CanvasPoint(Vec2 n) const {
  render::Rect r = rect();
  return transform().TransformPoint({r.x + r.w * n.x, r.y + r.h * n.y});
}

render::Rect RectTransform::CanvasBounds() const {
  Vec2 c[4] = {CanvasPoint({0, 0}), CanvasPoint({1, 0}), CanvasPoint({1, 1}), CanvasPoint({0, 1})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  // Rotation can make any corner the outermost one, so all four are compared.
  for (Vec2 p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::Contains(Vec2 canvasPoint) const {
  Vec2 local = transform().InverseTransformPoint(canvasPoint);
  render::Rect r = rect();
  return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

}  // namespace ui
