#pragma once

#include <box2d/b2_world.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Vec2.h"
#include "platform/physics/BodySync.h"
#include "platform/physics/CollisionFilter.h"
#include "platform/physics/ContactTracker.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace physics {

class Collider2D;
class Joint2D;
class Rigidbody2D;

/// The Box2D world of one engine, stepped once per fixed step after the
/// components' physics-step hooks: it moves bodies that code moved, steps
/// Box2D (8 velocity and 3 position iterations), writes the bodies' poses to
/// their transforms and then delivers the step's contact events. Reach it
/// with `engine.System<physics::PhysicsWorld>()` or `PhysicsWorld::Of(obj)`.
class PhysicsWorld : public engine::EngineSystem, private b2DestructionListener {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(engine::Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The world of the engine that holds `object`.
  static PhysicsWorld& Of(const engine::GameObject& object);

  engine::Vec2 gravity() const;
  void SetGravity(engine::Vec2 g);

  /// Stops (or restores) contacts between two colliders, for good.
  void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
  /// Stops (or restores) contacts between two layers (0..31).
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;

  /// The nearest point where the segment from `from` to `to` meets a solid
  /// collider of a static body, or nothing. A query only: it changes nothing
  /// in the world, so drawing code may ask it.
  std::optional<engine::Vec2> RaycastStatic(engine::Vec2 from, engine::Vec2 to) const;

  /// One world step with its contact events.
  void OnFixedStep(float dt) override;

  b2World& box2d() { return world_; }
  const b2World& box2d() const { return world_; }
  /// The static body that joints without a connected body hold on to.
  b2Body* ground() const { return ground_; }

 private:
  friend class Collider2D;
  friend class Joint2D;
  friend class Rigidbody2D;

  uint32_t SerialOf(const Collider2D& c);
  void Forget(Collider2D& c);
  void WaitForBodies(Joint2D& j);
  void StopWaiting(Joint2D& j);
  void RetryJoints();
  void RefilterAll();
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  b2World world_;
  b2Body* ground_ = nullptr;
  CollisionFilter filter_;
  ContactTracker contacts_;
  BodySync sync_;
  std::vector<Joint2D*> waitingJoints_;
  uint32_t nextSerial_ = 1;
};

}  // namespace physics
