#pragma once

#include "platform/content/Registered.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/JointMotor2D.h"

namespace physics {

/// Lets its object turn about the anchor relative to the connected body,
/// optionally within limits and driven by a motor. The joint angle is the
/// object's rotation relative to the connected body, counter-clockwise.
class HingeJoint2D : public content::Registered<HingeJoint2D, Joint2D> {
 public:
  static void Describe(content::TypeBuilder<HingeJoint2D>& t);

  bool useMotor() const { return useMotor_; }
  void SetUseMotor(bool on);
  JointMotor2D motor() const { return {motorSpeed_, maxMotorTorque_}; }
  void SetMotor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool on);
  JointAngleLimits2D limits() const { return {lowerAngle_, upperAngle_}; }
  void SetLimits(JointAngleLimits2D limits);
  /// Current angle and speed in degrees (0 while the joint does not exist).
  float jointAngle() const;
  float jointSpeed() const;

 protected:
  b2Joint* Build(b2World& world, const JointFrame& frame) override;

 private:
  bool useMotor_ = false;
  float motorSpeed_ = 0.0f;
  float maxMotorTorque_ = 10000.0f;
  bool useLimits_ = false;
  float lowerAngle_ = 0.0f;
  float upperAngle_ = 359.0f;
};

}  // namespace physics
