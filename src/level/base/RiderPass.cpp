/*
 * On each physics step, compares the current rider with the last one handled and, for a new active
 * one, turns off contact between this object's collider and the rider's unmarked colliders.
 */
#include "level/base/RiderPass.h"

#include <vector>

#include "level/base/RiderTouch.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

void RiderPass::Describe(content::TypeBuilder<RiderPass>&) {}

void RiderPass::FixedUpdate() {
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  // A new rider stays inactive for a few frames; its colliders count once it is live.
  if (!rider || !rider->gameObject().activeInHierarchy() || passed_.get() == &rider->gameObject())
    return;
  auto* mine = gameObject().GetComponent<physics::Collider2D>();
  if (!mine) return;
  std::vector<physics::Collider2D*> theirs;
  rider->gameObject().GetComponentsInChildren(theirs);
  auto& world = physics::PhysicsWorld::Of(gameObject());
  for (physics::Collider2D* c : theirs)
    if (!RiderTouch::HasJumpMarker(c->gameObject())) world.IgnoreCollision(*mine, *c);
  // Recorded only once the pairs are ignored: the loop then runs once per rider, and the early
  // returns above leave a later step to try again.
  passed_ = engine::ObjectRef(&rider->gameObject());
}
