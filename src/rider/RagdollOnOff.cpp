/*
 * Collects the ragdoll's colliders and bodies at start. `Off` searches for the bodies afresh, so
 * it also reaches those added since and works before `Start`.
 */
#include "rider/RagdollOnOff.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void RagdollOnOff::Start() {
  colliders.clear();
  _rbs.clear();
  gameObject().GetComponentsInChildren(colliders);
  gameObject().GetComponentsInChildren(_rbs);
}

void RagdollOnOff::Off() {
  std::vector<physics::Rigidbody2D*> bodies;
  gameObject().GetComponentsInChildren(bodies);
  for (physics::Rigidbody2D* rb : bodies) rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
}
