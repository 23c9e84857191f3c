#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/JointMotor2D.h"

namespace physics {
class Rigidbody2D;
class WheelJoint2D;
}  // namespace physics
namespace engine {
class Transform;
}

/// Keyboard drive through the wheel joint's motor, with a hop on space.
class UnicycleController : public content::Registered<UnicycleController> {
 public:
  static void Describe(content::TypeBuilder<UnicycleController>& t);

  physics::Rigidbody2D* rb = nullptr;
  physics::WheelJoint2D* wheelJoint = nullptr;
  engine::Transform* wheelTransform = nullptr;
  float motorSpeed = 1000.0f;
  float jumpForce = 500.0f;
  float maxRotationSpeed = 100.0f;
  physics::JointMotor2D motor;

  void Start() override;
  void Update() override;
};
