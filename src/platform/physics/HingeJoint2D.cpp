/*
 * Builds a Box2D revolute joint from settings kept in degrees and carries later changes into it.
 * Each setter stores its value first and then updates the live joint if there is one, so a change
 * made without a joint takes effect at the next Build.
 */
#include "platform/physics/HingeJoint2D.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "platform/content/TypeBuilder.h"

namespace physics {
namespace {
b2RevoluteJoint* Revolute(b2Joint* j) {
  // The cast holds because Build creates nothing but revolute joints.
  return static_cast<b2RevoluteJoint*>(j);
}
}  // namespace

void HingeJoint2D::Describe(content::TypeBuilder<HingeJoint2D>& t) {
  t.Field("useMotor", &HingeJoint2D::useMotor_)
      .Field("motorSpeed", &HingeJoint2D::motorSpeed_)
      .Field("maxMotorTorque", &HingeJoint2D::maxMotorTorque_)
      .Field("useLimits", &HingeJoint2D::useLimits_)
      .Field("lowerAngle", &HingeJoint2D::lowerAngle_)
      .Field("upperAngle", &HingeJoint2D::upperAngle_);
}

b2Joint* HingeJoint2D::Build(b2World& world, const JointFrame& f) {
  b2RevoluteJointDef def;
  f.FillAnchored(def);
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper, so limits given as 30 and -30 are passed as -30 to 30, in radians.
  def.lowerAngle = std::min(lowerAngle_, upperAngle_) * engine::kDegToRad;
  def.upperAngle = std::max(lowerAngle_, upperAngle_) * engine::kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * engine::kDegToRad;
  def.maxMotorTorque = maxMotorTorque_;
  return world.CreateJoint(&def);
}

void HingeJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint()) Revolute(joint())->EnableMotor(on);
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
  motorSpeed_ = motor.motorSpeed;
  maxMotorTorque_ = motor.maxMotorTorque;
  if (!joint()) return;
  Revolute(joint())->SetMotorSpeed(motorSpeed_ * engine::kDegToRad);
  // Torque has no angle unit to convert, unlike the speed.
  Revolute(joint())->SetMaxMotorTorque(maxMotorTorque_);
}

void HingeJoint2D::SetUseLimits(bool on) {
  useLimits_ = on;
  if (joint()) Revolute(joint())->EnableLimit(on);
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
  lowerAngle_ = limits.min;
  upperAngle_ = limits.max;
  if (!joint()) return;
  // Sorted as in Build; the fields keep the order given, which limits() returns.
  Revolute(joint())->SetLimits(std::min(lowerAngle_, upperAngle_) * engine::kDegToRad,
                               std::max(lowerAngle_, upperAngle_) * engine::kDegToRad);
}

// Measured from the reference angle set by FillAnchored, so the rest pose reads 0.
float HingeJoint2D::jointAngle() const {
  return joint() ? Revolute(joint())->GetJointAngle() * engine::kRadToDeg : 0.0f;
}

float HingeJoint2D::jointSpeed() const {
  return joint() ? Revolute(joint())->GetJointSpeed() * engine::kRadToDeg : 0.0f;
}

}  // namespace physics
