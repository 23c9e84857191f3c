/*
 * Supplies a single circle as the collider's shape and has the fixtures rebuilt when the radius
 * changes.
 */
#include "platform/physics/CircleCollider2D.h"

#include <box2d/b2_shape.h>

#include "platform/content/TypeBuilder.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeFrame.h"

namespace physics {

void CircleCollider2D::Describe(content::TypeBuilder<CircleCollider2D>& t) {
  t.Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  Refresh();
}

void CircleCollider2D::BuildShapes(const ShapeFrame& frame,
                                   std::vector<std::unique_ptr<b2Shape>>& out) const {
  // The local origin maps to the offset centre, and the radius becomes one number, so the shape
  // stays round even under uneven scale.
  if (auto shape = ShapeFactory::Circle(frame.Map({}), frame.MapRadius(radius_)))
    out.push_back(std::move(shape));
}

}  // namespace physics
