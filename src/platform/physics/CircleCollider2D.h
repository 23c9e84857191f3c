/*
 * Declares the round form of Collider2D: it adds a radius and the shape made from it, and leaves
 * fixtures and bodies to the base.
 */
#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/Collider2D.h"

namespace physics {

/// A circle centred on the collider's offset.
class CircleCollider2D : public content::Registered<CircleCollider2D, Collider2D> {
 public:
  static void Describe(content::TypeBuilder<CircleCollider2D>& t);

  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(const ShapeFrame& frame,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  // In local units; the default circle is one unit across.
  float radius_ = 0.5f;
};

}  // namespace physics
