#pragma once

#include <box2d/b2_math.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Transform.h"

class b2Body;

namespace physics {

class Collider2D;
class Rigidbody2D;

/// The pose last written to or read from a transform, to notice code moving
/// it; the stamp tells at a glance that nothing above it changed since.
struct SyncedPose {
  engine::Vec2 position;
  float degrees = 0.0f;
  uint64_t stamp = UINT64_MAX;
  /// The body's pose that was last written to the transform, bit for bit.
  uint32_t bodyBits[3] = {};
  bool written = false;
  /// Takes the transform's pose as synced.
  void Take(const engine::Transform& t) {
    position = t.position();
    degrees = t.rotation();
    stamp = t.worldStamp();
  }
};

/// Keeps Box2D bodies and transforms in step: before a world step it
/// teleports bodies whose transform was moved by code and applies pending
/// move-position / move-rotation; after it, it writes the simulated poses
/// back to the transforms, parents before children.
class BodySync {
 public:
  void Add(Rigidbody2D& rb);
  void Remove(Rigidbody2D& rb);
  /// Level geometry (a collider's own static body) that follows its transform.
  void Add(Collider2D& c);
  void Remove(Collider2D& c);

  void BeforeStep(float dt);
  /// `ground`: the world's body that has no fixtures.
  void AfterStep(b2Body& ground);

 private:
  struct Moved {
    Rigidbody2D* rb;
    b2Vec2 velocity;  // to restore after the move
    float angularVelocity;
    bool snap;   // kinematic: land exactly on the target, even past Box2D's step limit
    bool moved;  // the position moves too; a turn alone leaves the body's travel alone
    bool held;   // kinematic, at rest on its target: nothing to set going or undo
    b2Vec2 target;
    float targetAngle;
  };
  /// Sets the body going to its pending move's target within the step.
  void StartMove(Rigidbody2D& rb, const std::optional<engine::Vec2>& pos,
                 const std::optional<float>& rot, float dt);
  void SortByDepth();

  std::vector<Rigidbody2D*> bodies_;
  struct Geometry {
    Collider2D* collider;
    const engine::Transform* transform;
    uint64_t stamp;  // the transform's when its pose was last taken
  };
  std::vector<Geometry> geometry_;
  std::vector<Moved> moved_;
  bool sorted_ = true;
};

}  // namespace physics
