/*
 * Pushes the marked rider object with an impulse on every stay callback, keeps the hum sounding
 * and blocks the jump until exit or disabling. The enter, stay and exit handlers each check the
 * jump marker, so other colliders passing through change nothing.
 */
#include "level/movers/tunelControl.h"

#include "audio/SoundManager.h"
#include "level/base/RiderDrive.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void tunelControl::Describe(content::TypeBuilder<tunelControl>& t) {
  t.Field("F", &tunelControl::F)
      .Field("isVertical", &tunelControl::isVertical)
      .Field("sfx_InTunel", &tunelControl::sfx_InTunel);
}

void tunelControl::OnTriggerEnter2D(physics::Collider2D& other) {
  if (RiderTouch::HasJumpMarker(other.gameObject())) RiderDrive::SetJumpEnabled(false);
}

void tunelControl::OnTriggerStay2D(physics::Collider2D& other) {
  engine::GameObject& o = other.gameObject();
  if (!RiderTouch::HasJumpMarker(o)) return;
  // With F at 10 the impulse is (10, 0) in a vertical tunnel and (0, 10) otherwise; a negative F
  // reverses it. An object without a Rigidbody2D gets no push, though the hum still plays.
  if (auto* rb = o.GetComponent<physics::Rigidbody2D>())
    rb->AddForce(isVertical ? engine::Vec2{F, 0.0f} : engine::Vec2{0.0f, F},
                 physics::ForceMode2D::Impulse);
  // Spam blocking keeps one hum going rather than stacking a new one each step.
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(sfx_InTunel, true, true);
}

void tunelControl::OnTriggerExit2D(physics::Collider2D& other) {
  if (!RiderTouch::HasJumpMarker(other.gameObject())) return;
  if (SoundManager::Instance) SoundManager::Instance->PauseAudioClip(sfx_InTunel);
  RiderDrive::SetJumpEnabled(true);
}

void tunelControl::OnDisable() {
  RiderDrive::SetJumpEnabled(true);
}
