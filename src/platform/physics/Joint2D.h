#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/LiveState.h"
#include "platform/engine/Vec2.h"

class b2Body;
class b2Joint;
class b2World;

namespace content {
template <class T>
class TypeBuilder;
}

namespace physics {

class PhysicsWorld;
class Rigidbody2D;

/// Where a joint's Box2D bodies and anchors are when it is built.
struct JointFrame {
  b2Body* own = nullptr;          // the body on the joint's object
  b2Body* connected = nullptr;    // the connected body, or the world's ground
  engine::Vec2 ownAnchor;         // in the own body's frame
  engine::Vec2 connectedAnchor;   // in the connected body's frame
  float referenceDegrees = 0.0f;  // own rotation minus connected rotation at rest
  float ownDegrees = 0.0f;        // own body's world rotation now
  bool collideConnected = false;

  /// Puts the bodies (connected as A, own as B), anchors, rest angle and
  /// collision flag into a Box2D joint definition that has them all.
  template <class Def>
  void FillAnchored(Def& def) const {
    def.bodyA = connected;
    def.bodyB = own;
    def.localAnchorA.Set(connectedAnchor.x, connectedAnchor.y);
    def.localAnchorB.Set(ownAnchor.x, ownAnchor.y);
    def.referenceAngle = referenceDegrees * engine::kDegToRad;
    def.collideConnected = collideConnected;
  }
};

/// Base of the joints. A joint sits on an object with a `Rigidbody2D` and
/// ties it to `connectedBody` (or to the world when none). Its Box2D joint
/// exists while it is enabled and both bodies exist: disabling destroys it
/// (the bodies part and it reports no force), enabling re-creates it at the
/// authored anchors. `anchor` is in the object's local units;
/// `connectedAnchor` in the connected object's (world units without one)
/// and is found from `anchor` on first creation while auto-configured.
class Joint2D : public engine::Component {
 public:
  /// The fields every joint shares.
  static void Describe(content::TypeBuilder<Joint2D>& t);

  Rigidbody2D* connectedBody() const { return connectedBody_; }
  void SetConnectedBody(Rigidbody2D* body);
  /// Whether the two joined bodies still collide with each other.
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool on);
  engine::Vec2 anchor() const { return anchor_; }
  void SetAnchor(engine::Vec2 local);
  /// The connected anchor in use (found on first creation when auto-configured).
  engine::Vec2 connectedAnchor() const;
  void SetConnectedAnchor(engine::Vec2 local);
  bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
  void SetAutoConfigureConnectedAnchor(bool on) { autoConfigure_ = on; }

  /// The rigid body on this joint's object.
  Rigidbody2D* attachedRigidbody() const;
  /// Force the joint applied to hold its object during the last step, for a
  /// step of `timeStep` seconds; zero while the joint does not exist.
  engine::Vec2 GetReactionForce(float timeStep) const;
  float GetReactionTorque(float timeStep) const;
  /// The same for the fixed physics step.
  engine::Vec2 reactionForce() const;
  float reactionTorque() const;
  /// The live Box2D joint, or null.
  b2Joint* joint() const { return *joint_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Joint2D() = default;
  Joint2D(const Joint2D&) = default;
  /// Makes the Box2D joint for `frame`.
  virtual b2Joint* Build(b2World& world, const JointFrame& frame) = 0;
  /// Rebuilds the live joint after a setting Box2D cannot change in place.
  void Rebuild();

 private:
  friend class PhysicsWorld;
  /// Builds the joint when both bodies exist; false to wait for them.
  bool TryCreate();
  void Release();
  /// Box2D destroyed the joint with one of its bodies.
  void Lost();
  void ForgetRestPose();
  bool Wanted() const;

  Rigidbody2D* connectedBody_ = nullptr;
  bool enableCollision_ = false;
  engine::Vec2 anchor_;
  engine::Vec2 connectedAnchor_;
  bool autoConfigure_ = true;

  engine::LiveState<b2Joint*> joint_;
  // Found on first creation, kept so a re-enabled joint returns to its rest pose.
  engine::LiveState<std::optional<engine::Vec2>> resolvedAnchor_;
  engine::LiveState<std::optional<float>> referenceDegrees_;
  engine::LiveState<PhysicsWorld*> world_;
};

}  // namespace physics
