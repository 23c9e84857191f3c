#pragma once

#include "platform/content/Registered.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace physics {
class CapsuleCollider2D;
}
class BoneBreakControl;

/// A bone that, under a hard enough blow, swaps itself for a loose copy.
class CollisionBreakJoint : public content::Registered<CollisionBreakJoint> {
 public:
  static void Describe(content::TypeBuilder<CollisionBreakJoint>& t);

  ::BoneBreakControl* BoneBreakControl = nullptr;
  physics::CapsuleCollider2D* capsuleCollider = nullptr;
  float breakForceThreshold = 100.0f;
  /// Receives the loose copy.
  engine::Transform* fakeContainer = nullptr;
  engine::GameObject* obj = nullptr;
  /// The loose copy, inactive until the break.
  engine::GameObject* fakeObj = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
