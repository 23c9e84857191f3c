/*
 * Turns a list of local points into separate Box2D edges, mapped through the shape frame, and
 * refreshes the collider when the points are replaced.
 */
#include "platform/physics/EdgeCollider2D.h"

#include <box2d/b2_shape.h>

#include "platform/content/TypeBuilder.h"
#include "platform/physics/ShapeFactory.h"
#include "platform/physics/ShapeFrame.h"

namespace physics {

void EdgeCollider2D::Describe(content::TypeBuilder<EdgeCollider2D>& t) {
  t.Field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::SetPoints(std::vector<engine::Vec2> points) {
  points_ = std::move(points);
  Refresh();
}

// Separate two-sided segments: ground drawn in either direction is solid
// from above (Box2D's chains are one-sided).
void EdgeCollider2D::BuildShapes(const ShapeFrame& frame,
                                 std::vector<std::unique_ptr<b2Shape>>& out) const {
  bool started = false;
  engine::Vec2 last;
  for (engine::Vec2 p : points_) {
    engine::Vec2 m = frame.Map(p);
    // `last` stays put when a point is skipped, so small steps add up until one is distinct.
    // Points A, A, B give the single edge A-B; a lone point gives none.
    if (started && !ShapeFactory::Distinct(last, m)) continue;
    if (started) out.push_back(ShapeFactory::Edge(last, m));
    last = m;
    started = true;
  }
}

}  // namespace physics
