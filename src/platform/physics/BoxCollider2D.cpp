/*
 * Turns the box's size into one four-cornered polygon when Collider2D asks for shapes, and has the
 * fixtures rebuilt when the size changes.
 */
#include "platform/physics/BoxCollider2D.h"

#include <box2d/b2_shape.h>

#include <array>

#include "platform/content/TypeBuilder.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeFrame.h"

namespace physics {

void BoxCollider2D::Describe(content::TypeBuilder<BoxCollider2D>& t) {
  t.Field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::SetSize(engine::Vec2 size) {
  size_ = size;
  Refresh();
}

void BoxCollider2D::BuildShapes(const ShapeFrame& frame,
                                std::vector<std::unique_ptr<b2Shape>>& out) const {
  // A size of 2 by 1 gives corners from (-1, -0.5) to (1, 0.5) before the frame maps them.
  engine::Vec2 h = size_ * 0.5f;
  std::array<engine::Vec2, 4> corners{frame.Map({-h.x, -h.y}), frame.Map({h.x, -h.y}),
                                      frame.Map({h.x, h.y}), frame.Map({-h.x, h.y})};
  if (auto shape = ShapeFactory::Polygon(corners)) out.push_back(std::move(shape));
}

}  // namespace physics
