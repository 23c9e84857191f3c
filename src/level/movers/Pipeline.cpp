/*
 * Suspends the rider's gravity handling and, if `IsDeactiveJump` is set, its jump button when the
 * jump marker enters the trigger, and restores both on exit. In between, LateUpdate writes `g` to
 * the rider's `up` body every frame.
 */
#include "level/movers/Pipeline.h"

#include "level/base/RiderDrive.h"
#include "level/base/RiderTouch.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/Movement.h"

void Pipeline::Describe(content::TypeBuilder<Pipeline>& t) {
  t.Field("IsDeactiveJump", &Pipeline::IsDeactiveJump).Field("g", &Pipeline::g);
}

void Pipeline::OnTriggerEnter2D(physics::Collider2D& other) {
  if (!RiderTouch::HasJumpMarker(other.gameObject())) return;
  if (Movement* m = RiderDrive::Current()) m->IgnoreGravity = true;
  if (IsDeactiveJump) RiderDrive::SetJumpEnabled(false);
}

void Pipeline::OnTriggerStay2D(physics::Collider2D& other) {
  if (RiderTouch::HasJumpMarker(other.gameObject()))
    inside_ = engine::ObjectRef(&other.gameObject());
}

void Pipeline::OnTriggerExit2D(physics::Collider2D& other) {
  if (!RiderTouch::HasJumpMarker(other.gameObject())) return;
  inside_ = engine::ObjectRef();
  if (Movement* m = RiderDrive::Current()) m->IgnoreGravity = false;
  RiderDrive::SetJumpEnabled(true);
}

// Running after the frame's Update calls gives `g` the last word over a gravity scale set during
// them.
void Pipeline::LateUpdate() {
  if (!inside_) return;
  if (Movement* m = RiderDrive::Current(); m && m->up) m->up->SetGravityScale(g);
}

// Gives the jump back when the pipe is disabled before the rider has left it.
void Pipeline::OnDisable() {
  if (IsDeactiveJump) RiderDrive::SetJumpEnabled(true);
}
