/*
 * Turns off collisions among the rider's own colliders at start and gathers the hinge joints that
 * `DisConnectJoin` disables. Touching an object tagged "Player" later adds that pair to the
 * ignored ones.
 */
#include "rider/IgnoreCollision.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
physics::Collider2D* FirstCollider(const engine::GameObject& o) {
  return o.GetComponent<physics::Collider2D>();
}
}  // namespace

void IgnoreCollision::Start() {
  std::vector<physics::Collider2D*> colliders;
  gameObject().GetComponentsInChildren(colliders);
  auto& world = physics::PhysicsWorld::Of(gameObject());
  // Starting `j` after `i` visits each pair once and never pairs a collider with itself: four
  // colliders give six calls.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      world.IgnoreCollision(*colliders[i], *colliders[j]);
  hingeJoint2Ds.clear();
  gameObject().GetComponentsInChildren(hingeJoint2Ds);
}

void IgnoreCollision::DisConnectJoin() {
  for (physics::HingeJoint2D* j : hingeJoint2Ds) j->SetEnabled(false);
}

void IgnoreCollision::OnCollisionEnter2D(const physics::Collision2D& collision) {
  engine::GameObject& other = collision.gameObject();
  if (!other.CompareTag("Player")) return;
  // Only the first collider of each object is paired, so further colliders on either one are not
  // covered here.
  physics::Collider2D* mine = FirstCollider(gameObject());
  physics::Collider2D* theirs = FirstCollider(other);
  if (mine && theirs) physics::PhysicsWorld::Of(gameObject()).IgnoreCollision(*mine, *theirs);
}
