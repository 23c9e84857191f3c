#pragma once

#include "platform/physics/Collider2D.h"

namespace content {
class ComponentType;
}

namespace physics {

/// Along which axis a capsule's round ends lie.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

/// A capsule filling `size`: a box with round ends along its direction.
class CapsuleCollider2D : public engine::ComponentOf<CapsuleCollider2D, Collider2D> {
 public:
  static const content::ComponentType& kType;

  engine::Vec2 size() const { return size_; }
  void SetSize(engine::Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  void BuildShapes(const ShapeFrame& frame,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  engine::Vec2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace physics
