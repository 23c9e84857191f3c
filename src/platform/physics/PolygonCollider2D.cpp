/*
 * Turns an authored outline into the convex shapes Box2D needs. The points are mapped through the
 * shape frame, split into pieces, and each piece becomes one shape.
 */
#include "platform/physics/PolygonCollider2D.h"

#include <box2d/b2_shape.h>

#include "platform/content/TypeBuilder.h"
#include "platform/physics/PolygonTriangulator.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeFrame.h"

namespace physics {

void PolygonCollider2D::Describe(content::TypeBuilder<PolygonCollider2D>& t) {
  t.Field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::SetPoints(std::vector<engine::Vec2> points) {
  points_ = std::move(points);
  Refresh();
}

void PolygonCollider2D::BuildShapes(const ShapeFrame& frame,
                                    std::vector<std::unique_ptr<b2Shape>>& out) const {
  std::vector<engine::Vec2> mapped;
  mapped.reserve(points_.size());
  // Mapping comes before splitting so that winding and convexity are judged on the final outline;
  // a mirrored one is turned round by Split.
  for (engine::Vec2 p : points_) mapped.push_back(frame.Map(p));
  for (const auto& piece : PolygonTriangulator::Split(std::move(mapped)))
    if (auto shape = ShapeFactory::Polygon(piece)) out.push_back(std::move(shape));
}

}  // namespace physics
