/*
 * Declares the box form of Collider2D: the base looks after fixtures and bodies, while this type
 * holds a size and supplies the polygon.
 */
#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/Collider2D.h"

namespace physics {

/// A box centred on the collider's offset.
class BoxCollider2D : public content::Registered<BoxCollider2D, Collider2D> {
 public:
  static void Describe(content::TypeBuilder<BoxCollider2D>& t);

  engine::Vec2 size() const { return size_; }
  void SetSize(engine::Vec2 size);

 protected:
  void BuildShapes(const ShapeFrame& frame,
                   std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  // In local units, before the object's world scale.
  engine::Vec2 size_{1.0f, 1.0f};
};

}  // namespace physics
