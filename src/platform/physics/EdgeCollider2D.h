#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace content {
class ComponentType;
}

namespace physics {

/// An open line through its points (ground, slopes), solid from both sides.
class EdgeCollider2D : public engine::ComponentOf<EdgeCollider2D, Collider2D> {
 public:
  static const content::ComponentType& kType;

  const std::vector<engine::Vec2>& points() const { return points_; }
  void SetPoints(std::vector<engine::Vec2> points);

 protected:
  void BuildShapes(const ShapeFrame& frame,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<engine::Vec2> points_;
};

}  // namespace physics
