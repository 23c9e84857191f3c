/*
 * Starts a kick animation, at once or after a delay, and pushes a rider body that collides while
 * isActiveKick is set. The animation and the push meet only in that flag, which ActiveKick and
 * DeActiveKick switch from outside this code.
 */
#include "level/hazards/Kick.h"

#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

void Kick::Describe(content::TypeBuilder<Kick>& t) {
  t.Field("explosionForce", &Kick::explosionForce)
      .Field("DelayTime", &Kick::DelayTime)
      .Field("Directiopn", &Kick::Directiopn)
      .Field("Sfx_Explose", &Kick::Sfx_Explose)
      .Field("animator", &Kick::animator)
      .Field("StateName", &Kick::StateName)
      .Field("isActiveKick", &Kick::isActiveKick)
      .Operation("ActiveKick", &Kick::ActiveKick)
      .Operation("DeActiveKick", &Kick::DeActiveKick);
}

void Kick::Start() {
  if (!animator) return;
  // A zero delay plays the animation within Start itself, without a delayed call.
  if (DelayTime == 0.0f) {
    PlayKick();
    return;
  }
  // Real time, and gone with the kick.
  tween::DelayedCall(*this, DelayTime, [this] { PlayKick(); });
}

void Kick::PlayKick() {
  animator->Play(StateName);
}

void Kick::OnCollisionEnter2D(const physics::Collision2D& collision) {
  engine::GameObject& other = collision.gameObject();
  if (!isActiveKick || !RiderTouch::HasJumpMarker(other)) return;
  // Directiopn is not normalised, so its length scales the blow: (1, -1) at 1500 gives an impulse
  // of (1500, -1500), about 2121 in strength.
  if (auto* rb = other.GetComponent<physics::Rigidbody2D>())
    rb->AddForce(Directiopn * explosionForce, physics::ForceMode2D::Impulse);
  HazardFx::Play(Sfx_Explose);
}
