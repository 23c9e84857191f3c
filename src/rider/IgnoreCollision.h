#pragma once

#include <vector>

#include "platform/content/Registered.h"

namespace physics {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace physics

/// Keeps the rider's own parts from colliding with each other.
class IgnoreCollision : public content::Registered<IgnoreCollision> {
 public:
  std::vector<physics::HingeJoint2D*> hingeJoint2Ds;
  std::vector<physics::Rigidbody2D*> rbs;

  /// Disables every hinge joint found when the scene started.
  void DisConnectJoin();

  void Start() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
