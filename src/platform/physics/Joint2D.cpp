/*
 * Creates and destroys a Box2D joint as its component and the bodies it needs come and go.
 * TryCreate turns transforms and anchors into a JointFrame for the subclass's Build; when it
 * returns false, the callers here register with the PhysicsWorld to wait. The rest pose is
 * resolved once and reused by later builds until a setter forgets it.
 */
#include "platform/physics/Joint2D.h"

#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TimeState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics {
namespace {
// A world point in the frame of the body that sits on `t`.
engine::Vec2 BodyLocal(const engine::Transform& t, engine::Vec2 world) {
  // Undoes position and rotation but not scale, which Box2D bodies lack. For a body at (1, 2)
  // turned 90 degrees, world (3, 2) becomes (0, -2).
  return (world - t.position()).Rotated(-t.rotation());
}
}  // namespace

void Joint2D::Describe(content::TypeBuilder<Joint2D>& t) {
  t.Field("connectedBody", &Joint2D::connectedBody_)
      .Field("enableCollision", &Joint2D::enableCollision_)
      .Field("anchor", &Joint2D::anchor_)
      .Field("connectedAnchor", &Joint2D::connectedAnchor_)
      .Field("autoConfigureConnectedAnchor", &Joint2D::autoConfigure_);
}

Rigidbody2D* Joint2D::attachedRigidbody() const {
  return gameObject().GetComponent<Rigidbody2D>();
}

bool Joint2D::Wanted() const {
  return isActiveAndEnabled();
}

void Joint2D::OnEnable() {
  *world_ = &PhysicsWorld::Of(gameObject());
  if (!TryCreate()) (*world_)->WaitForBodies(*this);
}

void Joint2D::OnDisable() {
  (*world_)->StopWaiting(*this);
  Release();
}

void Joint2D::OnDestroy() {
  // The world is still null if the joint was never enabled.
  if (*world_) (*world_)->StopWaiting(*this);
}

bool Joint2D::TryCreate() {
  if (*joint_) return true;
  Rigidbody2D* own = attachedRigidbody();
  if (!own || !own->body()) return false;
  if (connectedBody_ && !connectedBody_->body()) return false;
  PhysicsWorld& world = **world_;
  // Returns true with nothing built, so that callers do not wait for a body that could not help.
  if (connectedBody_ == own) {
    engine::Log::Warningf("{}: a joint cannot connect a body to itself", name());
    return true;
  }
  const engine::Transform* other = connectedBody_ ? &connectedBody_->transform() : nullptr;
  engine::Vec2 anchorWorld = transform().TransformPoint(anchor_);
  // With the anchor at world (3, 0) and an unturned, unscaled connected object at (5, 0),
  // auto-configuring gives (-2, 0). Later builds keep that value even if the objects have moved.
  if (!*resolvedAnchor_) {
    *resolvedAnchor_ = !autoConfigure_ ? connectedAnchor_
                       : other         ? other->InverseTransformPoint(anchorWorld)
                                       : anchorWorld;
  }
  float otherDegrees = other ? other->rotation() : 0.0f;
  // Own rotation 30 and connected rotation 10 give a rest angle of 20.
  if (!*referenceDegrees_) *referenceDegrees_ = transform().rotation() - otherDegrees;
  JointFrame frame;
  frame.own = own->body();
  frame.connected = connectedBody_ ? connectedBody_->body() : world.ground();
  frame.ownAnchor = BodyLocal(transform(), anchorWorld);
  engine::Vec2 connected = **resolvedAnchor_;
  // Going through world space applies the connected object's scale: (1, 0) on an object scaled by
  // 2 is (2, 0) in its body's frame.
  frame.connectedAnchor = other ? BodyLocal(*other, other->TransformPoint(connected)) : connected;
  frame.referenceDegrees = **referenceDegrees_;
  frame.ownDegrees = transform().rotation();
  frame.collideConnected = enableCollision_;
  b2Joint* joint = Build(world.box2d(), frame);
  joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  *joint_ = joint;
  return true;
}

void Joint2D::Release() {
  if (!*joint_) return;
  (*world_)->box2d().DestroyJoint(*joint_);
  *joint_ = nullptr;
}

// Box2D has already freed the joint, so the pointer is only cleared; Release would destroy it
// twice.
void Joint2D::Lost() {
  *joint_ = nullptr;
  if (Wanted()) (*world_)->WaitForBodies(*this);
}

engine::Vec2 Joint2D::connectedAnchor() const {
  return *resolvedAnchor_ ? **resolvedAnchor_ : connectedAnchor_;
}

// The next TryCreate then takes the rest pose from the transforms as they are at that moment.
void Joint2D::ForgetRestPose() {
  resolvedAnchor_->reset();
  referenceDegrees_->reset();
}

void Joint2D::Rebuild() {
  // With no live joint there is nothing to replace; the changed setting is read when one is
  // created.
  if (!*joint_) return;
  Release();
  if (!TryCreate()) (*world_)->WaitForBodies(*this);
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
  connectedBody_ = body;
  ForgetRestPose();
  Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
  enableCollision_ = on;
  Rebuild();
}

void Joint2D::SetAnchor(engine::Vec2 local) {
  anchor_ = local;
  ForgetRestPose();
  Rebuild();
}

void Joint2D::SetConnectedAnchor(engine::Vec2 local) {
  connectedAnchor_ = local;
  // Left on, auto-configuring would make the next TryCreate ignore the anchor just given.
  autoConfigure_ = false;
  ForgetRestPose();
  Rebuild();
}

engine::Vec2 Joint2D::GetReactionForce(float timeStep) const {
  // Box2D takes the inverse step, 50 for 0.02 s, so a step of zero or less is turned away before
  // the division.
  if (!*joint_ || timeStep <= 0.0f) return {};
  b2Vec2 f = (*joint_)->GetReactionForce(1.0f / timeStep);
  return {f.x, f.y};
}

float Joint2D::GetReactionTorque(float timeStep) const {
  if (!*joint_ || timeStep <= 0.0f) return 0.0f;
  return (*joint_)->GetReactionTorque(1.0f / timeStep);
}

engine::Vec2 Joint2D::reactionForce() const {
  return GetReactionForce(engine::TimeState::kFixedStep);
}

float Joint2D::reactionTorque() const {
  return GetReactionTorque(engine::TimeState::kFixedStep);
}

}  // namespace physics
