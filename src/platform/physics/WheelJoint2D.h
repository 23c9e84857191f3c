#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/JointMotor2D.h"

namespace physics {

/// Sits on a vehicle body and carries the connected body as a wheel: the
/// wheel spins freely (or by the motor) and springs along the suspension
/// axis. A positive motor speed turns the wheel counter-clockwise.
class WheelJoint2D : public content::Registered<WheelJoint2D, Joint2D> {
 public:
  static void Describe(content::TypeBuilder<WheelJoint2D>& t);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return {motorSpeed_, maxMotorTorque_}; }
  void SetMotor(JointMotor2D motor);
  JointSuspension2D suspension() const { return {dampingRatio_, frequency_, suspensionAngle_}; }
  void SetSuspension(JointSuspension2D suspension);
  /// Wheel spin relative to the body, degrees per second.
  float jointSpeed() const;
  /// Wheel travel along the axis from the anchor, in world units.
  float jointTranslation() const;

 protected:
  b2Joint* Build(b2World& world, const JointFrame& frame) override;

 private:
  void ApplySpring();
  bool useMotor_ = false;
  float motorSpeed_ = 0.0f;
  float maxMotorTorque_ = 10000.0f;
  float dampingRatio_ = 0.7f;
  float frequency_ = 2.0f;
  float suspensionAngle_ = 90.0f;
};

}  // namespace physics
