#pragma once

#include <optional>

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/engine/LiveState.h"
#include "platform/engine/Vec2.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/RigidbodyType2D.h"

class b2Body;

namespace physics {

class PhysicsWorld;

/// A rigid body on the object's transform. Its Box2D body exists while the
/// object is active; colliders on this object and on children without a
/// rigid body of their own are attached to it. Settings made while the body
/// does not exist are kept and applied when it is created. Angles are in
/// degrees, counter-clockwise; angular velocity in degrees per second.
class Rigidbody2D : public content::Registered<Rigidbody2D> {
 public:
  static void Describe(content::TypeBuilder<Rigidbody2D>& t);

  /// Dynamic, kinematic or static; may change at any time.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// The body's mass: the authored one, or the colliders' (density × area)
  /// when automatic mass is on.
  float mass() const;
  /// Sets the mass used while automatic mass is off.
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool on);
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool on);
  /// Continuous collision against other moving bodies (fast projectiles).
  bool isBullet() const { return bullet_; }
  void SetBullet(bool on);
  /// A body that is not simulated neither moves nor touches anything.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool on);

  engine::Vec2 velocity() const;
  void SetVelocity(engine::Vec2 v);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// World position and rotation of the body (its transform's after a step).
  engine::Vec2 position() const;
  float rotation() const;
  /// World centre of mass.
  engine::Vec2 worldCenterOfMass() const;
  /// Velocity of the body at a world point (includes its spin).
  engine::Vec2 GetPointVelocity(engine::Vec2 worldPoint) const;

  /// Pushes at the centre of mass (a force lasts one step, an impulse is instant).
  void AddForce(engine::Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Pushes at a world point, which also turns the body.
  void AddForceAtPosition(engine::Vec2 force, engine::Vec2 worldPoint,
                          ForceMode2D mode = ForceMode2D::Force);
  /// Turns the body: a torque (N·m) for one step or an angular impulse.
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  /// Moves a kinematic or dynamic body to `target` during the next physics
  /// step, touching what lies on the way. The last call before the step wins.
  void MovePosition(engine::Vec2 target);
  /// Turns the body to `degrees` during the next physics step.
  void MoveRotation(float degrees);
  /// Wakes a sleeping body, or lets it sleep.
  void WakeUp();
  bool IsAwake() const;

  /// The Box2D body, or null while the object is inactive.
  b2Body* body() const { return *body_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BodySync;
  friend class Collider2D;
  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void AdoptColliders();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float mass_ = 1.0f;
  bool useAutoMass_ = false;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  bool simulated_ = true;
  engine::Vec2 startVelocity_;
  float startAngularVelocity_ = 0.0f;

  engine::LiveState<b2Body*> body_;
  engine::LiveState<PhysicsWorld*> world_;
  engine::LiveState<std::optional<engine::Vec2>> movePosition_;
  engine::LiveState<std::optional<float>> moveRotation_;
  engine::LiveState<SyncedPose> synced_;
};

}  // namespace physics
