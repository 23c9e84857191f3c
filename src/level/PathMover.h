#pragma once

#include "platform/engine/Vec2.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace physics {
class Rigidbody2D;
}

/// Moves a hazard along its path. One on a kinematic body gets there during
/// the next physics step with a velocity, so Box2D sweeps it along (what it
/// hits feels the blow) instead of re-syncing a body teleported every step;
/// one without a body is placed by its transform.
struct PathMover {
  /// The object's kinematic body, or null: what `MoveTo` moves by.
  static physics::Rigidbody2D* KinematicBodyOf(const engine::GameObject& o);
  /// Sends `t` to world position `to`, through `body` when it is live.
  static void MoveTo(engine::Transform& t, physics::Rigidbody2D* body, engine::Vec2 to);
  /// The same, for a position in `t`'s parent's frame.
  static void MoveToLocal(engine::Transform& t, physics::Rigidbody2D* body, engine::Vec2 to);
};
