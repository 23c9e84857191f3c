/*
 * Drops a hanging ball after a delay and fixes it to the ground where it lands. A body part
 * entering the trigger arms a delayed Release, which swaps the trigger box for the solid polygon
 * and frees the body; the first Ground contact then runs Land. The handle t guards the arming and
 * isDroped guards the landing.
 */
#include "level/hazards/Wrecking.h"

#include "core/Ground.h"
#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

namespace {
// Only a landing this close to the camera shakes it.
constexpr float kShakeDistance = 60.0f;
}  // namespace

void Wrecking::Describe(content::TypeBuilder<Wrecking>& t) {
  t.Field("polygon", &Wrecking::polygon, content::Required)
      .Field("rb", &Wrecking::rb, content::Required)
      .Field("box", &Wrecking::box, content::Required)
      .Field("MetaBall", &Wrecking::MetaBall)
      .Field("goRope", &Wrecking::goRope)
      .Field("timeDelay", &Wrecking::timeDelay)
      .Field("isDroped", &Wrecking::isDroped);
}

void Wrecking::Start() {
  // The release happens mid-run: its solid shape is made now.
  polygon->Prepare();
}

void Wrecking::OnTriggerEnter2D(physics::Collider2D& other) {
  // Nothing here clears t once it is set, so further parts entering neither restart the fuse nor
  // add a second one.
  if (t || !RiderTouch::BodyPart(other.gameObject())) return;
  t = tween::DelayedCall(*this, timeDelay, [this] { Release(); });
}

void Wrecking::Release() {
  // The solid shape has to be on by the time the body turns dynamic, or the ball would fall with
  // nothing to meet the ground.
  polygon->SetEnabled(true);
  box->SetEnabled(false);
  rb->SetBodyType(physics::RigidbodyType2D::Dynamic);
  if (goRope) goRope->SetActive(false);
}

void Wrecking::OnCollisionEnter2D(const physics::Collision2D& collision) {
  // Hitting the rider or other objects on the way down does not count as landing.
  if (isDroped || !collision.gameObject().GetComponent<Ground>()) return;
  Land();
}

void Wrecking::Land() {
  isDroped = true;
  HazardFx::Play(MetaBall);
  if (HazardFx::CameraDistance(transform().position()) < kShakeDistance) HazardFx::ShakeCamera();
  rb->SetUseAutoMass(false);
  rb->SetMass(0.0f);
  rb->SetBodyType(physics::RigidbodyType2D::Static);
}

// The pending call holds a raw this, so it is cancelled along with the object.
void Wrecking::OnDestroy() {
  if (t) t->Kill(false);
}
