/*
 * Keeps the joint's settings in its own fields and copies them to the live Box2D joint when there
 * is one. Build reads every field, so a setting changed while no joint exists takes effect when
 * the next one is built. Angles and speeds are held in degrees and turned into radians where they
 * pass to Box2D.
 */
#include "platform/physics/WheelJoint2D.h"

#include <box2d/b2_wheel_joint.h>
#include <box2d/b2_world.h>

#include "platform/content/TypeBuilder.h"

namespace physics {
namespace {
// An unchecked cast: it holds because Build creates nothing but wheel joints. Null stays null.
b2WheelJoint* Wheel(b2Joint* j) {
  return static_cast<b2WheelJoint*>(j);
}
}  // namespace

void WheelJoint2D::Describe(content::TypeBuilder<WheelJoint2D>& t) {
  t.Field("useMotor", &WheelJoint2D::useMotor_)
      .Field("motorSpeed", &WheelJoint2D::motorSpeed_)
      .Field("maxMotorTorque", &WheelJoint2D::maxMotorTorque_)
      .Field("dampingRatio", &WheelJoint2D::dampingRatio_)
      .Field("frequency", &WheelJoint2D::frequency_)
      .Field("suspensionAngle", &WheelJoint2D::suspensionAngle_);
}

b2Joint* WheelJoint2D::Build(b2World& world, const JointFrame& f) {
  b2WheelJointDef def;
  def.bodyA = f.own;
  def.bodyB = f.connected;
  def.localAnchorA.Set(f.ownAnchor.x, f.ownAnchor.y);
  def.localAnchorB.Set(f.connectedAnchor.x, f.connectedAnchor.y);
  // Box2D wants the axis in the body's own frame, so the body's rotation is taken off: 90 degrees
  // on a body turned by 30 becomes 60.
  engine::Vec2 axis = engine::Vec2{1.0f, 0.0f}.Rotated(suspensionAngle_ - f.ownDegrees);
  def.localAxisA.Set(axis.x, axis.y);
  def.collideConnected = f.collideConnected;
  def.enableMotor = useMotor_;
  def.motorSpeed = motorSpeed_ * engine::kDegToRad;
  def.maxMotorTorque = maxMotorTorque_;
  // The stiffness is worked out from the bodies' masses, so both bodies must be set before this.
  // At frequency 0 the definition keeps its zero stiffness and damping, which means no spring.
  if (frequency_ > 0.0f)
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
  return world.CreateJoint(&def);
}

void WheelJoint2D::ApplySpring() {
  b2WheelJoint* wheel = Wheel(joint());
  if (!wheel) return;
  float stiffness = 0.0f, damping = 0.0f;
  if (frequency_ > 0.0f)
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, wheel->GetBodyA(),
                      wheel->GetBodyB());
  // Written even when both are 0, so that lowering the frequency to 0 clears the earlier spring.
  wheel->SetStiffness(stiffness);
  wheel->SetDamping(damping);
}

void WheelJoint2D::SetUseMotor(bool on) {
  useMotor_ = on;
  if (joint()) Wheel(joint())->EnableMotor(on);
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
  motorSpeed_ = motor.motorSpeed;
  maxMotorTorque_ = motor.maxMotorTorque;
  if (!joint()) return;
  Wheel(joint())->SetMotorSpeed(motorSpeed_ * engine::kDegToRad);
  Wheel(joint())->SetMaxMotorTorque(maxMotorTorque_);
}

void WheelJoint2D::SetSuspension(JointSuspension2D s) {
  dampingRatio_ = s.dampingRatio;
  frequency_ = s.frequency;
  // Compared before the field is overwritten. Box2D has no setter for a live joint's axis, so a
  // new angle goes through Rebuild, while spring values alone are set in place.
  bool turned = s.angle != suspensionAngle_;
  suspensionAngle_ = s.angle;
  if (turned)
    Rebuild();
  else
    ApplySpring();
}

float WheelJoint2D::jointSpeed() const {
  return joint() ? Wheel(joint())->GetJointAngularSpeed() * engine::kRadToDeg : 0.0f;
}

float WheelJoint2D::jointTranslation() const {
  return joint() ? Wheel(joint())->GetJointTranslation() : 0.0f;
}

}  // namespace physics
