#pragma once

#include <array>
#include <span>

#include "platform/physics/ContactPoint2D.h"

namespace engine {
class GameObject;
}

namespace physics {

class Collider2D;
class Rigidbody2D;

/// A solid contact as one side sees it: `collider` and `rigidbody` belong to
/// the other side, `otherCollider` and `otherRigidbody` to the receiver.
/// `relativeVelocity` is the other side's velocity minus the receiver's at the
/// contact; for an enter event it is taken when the contact begins, before
/// the solver resolves it. A rigid body pointer is null for level geometry
/// without a rigid body of its own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Rigidbody2D* otherRigidbody = nullptr;
  engine::Vec2 relativeVelocity;
  std::array<ContactPoint2D, 2> points{};
  int contactCount = 0;

  /// The contact points (at most two).
  std::span<const ContactPoint2D> contacts() const {
    return {points.data(), static_cast<size_t>(contactCount)};
  }
  /// The other side's object.
  engine::GameObject& gameObject() const;
};

}  // namespace physics
