/*
 * Applies a spring's impulse to a marked rider object and clears the caller's flag through the
 * reference, even if no body was found.
 */
#include "level/mechanisms/SpringLaunch.h"

#include "level/base/RiderTouch.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

void SpringLaunch::Throw(engine::GameObject& touched, float force, bool& windowOpen) {
  if (!windowOpen || !RiderTouch::HasJumpMarker(touched)) return;
  if (auto* rb = touched.GetComponent<physics::Rigidbody2D>())
    rb->AddForce({0.0f, force}, physics::ForceMode2D::Impulse);
  windowOpen = false;
}
