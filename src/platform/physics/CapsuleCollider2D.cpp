/*
 * Shapes a capsule as a single convex polygon, or as a circle when its straight part vanishes. The
 * setters store the value and call Refresh, since either one changes the outline.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <box2d/b2_shape.h>

#include <algorithm>
#include <array>

#include "platform/content/TypeBuilder.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeFrame.h"

namespace physics {

void CapsuleCollider2D::Describe(content::TypeBuilder<CapsuleCollider2D>& t) {
  t.Field("size", &CapsuleCollider2D::size_)
      .Field("direction", &CapsuleCollider2D::direction_, {"Vertical", "Horizontal"});
}

void CapsuleCollider2D::SetSize(engine::Vec2 size) {
  size_ = size;
  Refresh();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  direction_ = direction;
  Refresh();
}

// One convex octagon: each round end is a half circle through four points,
// so the capsule stays a single fixture with the right mass.
void CapsuleCollider2D::BuildShapes(const ShapeFrame& frame,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float across = vertical ? size_.x : size_.y;
  float along = vertical ? size_.y : size_.x;
  float r = across * 0.5f;
  // Distance from the middle to each end's centre: an upright 0.5 by 1 capsule has r 0.25 and half
  // 0.25. One wider than it is long is clamped to 0 and becomes a circle.
  float half = std::max(0.0f, along * 0.5f - r);
  auto axis = [vertical](float a, float b) {
    return vertical ? engine::Vec2{b, a} : engine::Vec2{a, b};
  };
  // Compared after mapping, because the scale can bring the two centres together.
  if (!ShapeFactory::Distinct(frame.Map(axis(half, 0)), frame.Map(axis(-half, 0)))) {
    if (auto shape = ShapeFactory::Circle(frame.Map({}), frame.MapRadius(r)))
      out.push_back(std::move(shape));
    return;
  }
  std::array<engine::Vec2, 8> pts;
  for (int i = 0; i < 4; ++i) {
    // The angles are -90, -30, 30 and 90 degrees; negating both parts gives the opposite end, so
    // the eight points run round the outline in order.
    engine::Vec2 d = engine::Vec2{1.0f, 0.0f}.Rotated(-90.0f + 60.0f * static_cast<float>(i));
    pts[static_cast<size_t>(i)] = frame.Map(axis(half + d.x * r, d.y * r));
    pts[static_cast<size_t>(i + 4)] = frame.Map(axis(-half - d.x * r, -d.y * r));
  }
  if (auto shape = ShapeFactory::Polygon(pts)) out.push_back(std::move(shape));
}

}  // namespace physics
