/*
 * Checks the current rider's wheel on each physics step and has the physics world ignore its
 * contacts with this object's collider.
 */
#include "level/WheelPass.h"

#include "level/RiderDrive.h"
#include "platform/content/Register.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/Movement.h"

const content::ComponentType& WheelPass::kType = content::Register<WheelPass>("WheelPass");

void WheelPass::FixedUpdate() {
  Movement* drive = RiderDrive::Current();
  if (!drive || !drive->wheel) return;
  engine::GameObject& wheel = drive->wheel->gameObject();
  // A replacement wheel is a different object, so it gets past this check.
  if (passed_.get() == &wheel) return;
  auto* mine = gameObject().GetComponent<physics::Collider2D>();
  auto* theirs = wheel.GetComponent<physics::Collider2D>();
  if (!mine || !theirs) return;
  physics::PhysicsWorld::Of(gameObject()).IgnoreCollision(*mine, *theirs);
  // Recorded only once both colliders were found; until then each step tries again.
  passed_ = engine::ObjectRef(&wheel);
}
