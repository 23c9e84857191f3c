#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/physics/Collider2D.h"

namespace physics {

/// A solid polygon (convex or concave, split into convex parts); points
/// are in the object's local units, in either winding.
class PolygonCollider2D : public content::Registered<PolygonCollider2D, Collider2D> {
 public:
  static void Describe(content::TypeBuilder<PolygonCollider2D>& t);

  const std::vector<engine::Vec2>& points() const { return points_; }
  void SetPoints(std::vector<engine::Vec2> points);

 protected:
  void BuildShapes(const ShapeFrame& frame,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<engine::Vec2> points_;
};

}  // namespace physics
