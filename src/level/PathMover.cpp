/*
 * Chooses between a physics move and a direct transform move for objects that follow a path.
 */
#include "level/PathMover.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"

physics::Rigidbody2D* PathMover::KinematicBodyOf(const engine::GameObject& o) {
  auto* rb = o.GetComponent<physics::Rigidbody2D>();
  return rb && rb->isKinematic() ? rb : nullptr;
}

void PathMover::MoveTo(engine::Transform& t, physics::Rigidbody2D* body, engine::Vec2 to) {
  // The body must still be live and kinematic at the time of the call; otherwise the transform is
  // set directly.
  if (body && body->body() && body->isKinematic())
    body->MovePosition(to);
  else
    t.SetPosition(to);
}

void PathMover::MoveToLocal(engine::Transform& t, physics::Rigidbody2D* body, engine::Vec2 to) {
  const engine::Transform* parent = t.parent();
  // MovePosition takes world coordinates, so the local target goes through the parent first;
  // without a parent the two frames are the same.
  if (body && body->body() && body->isKinematic())
    body->MovePosition(parent ? parent->TransformPoint(to) : to);
  else
    t.SetLocalPosition(to);
}
