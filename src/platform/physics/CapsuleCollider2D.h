#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/Collider2D.h"

namespace physics {

/// Along which axis a capsule's round ends lie.
enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

/// A capsule filling `size`: a box with round ends along its direction.
class CapsuleCollider2D : public content::Registered<CapsuleCollider2D, Collider2D> {
 public:
  static void Describe(content::TypeBuilder<CapsuleCollider2D>& t);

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
