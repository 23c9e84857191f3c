#pragma once

#include <vector>

#include "platform/content/Registered.h"

namespace physics {
class Collider2D;
class Rigidbody2D;
}  // namespace physics

/// Freezes a ragdoll in place on request.
class RagdollOnOff : public content::Registered<RagdollOnOff> {
 public:
  std::vector<physics::Collider2D*> colliders;
  std::vector<physics::Rigidbody2D*> _rbs;

  /// Makes every rigid body of the object and its children kinematic.
  void Off();

  void Start() override;
};
