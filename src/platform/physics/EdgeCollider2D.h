#pragma once

#include <vector>

#include "platform/content/Registered.h"
#include "platform/physics/Collider2D.h"

namespace physics {

/// An open line through its points (ground, slopes), solid from both sides.
class EdgeCollider2D : public content::Registered<EdgeCollider2D, Collider2D> {
 public:
  static void Describe(content::TypeBuilder<EdgeCollider2D>& t);

  const std::vector<engine::Vec2>& points() const { return points_; }
  void SetPoints(std::vector<engine::Vec2> points);

 protected:
  void BuildShapes(const ShapeFrame& frame,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  std::vector<engine::Vec2> points_;
};

}  // namespace physics
