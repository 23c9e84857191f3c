/*
 * Gives a sideways impulse to pushable rider parts that enter a trigger, and plays a sound.
 */
#include "level/hazards/KnockbackZone.h"

#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void KnockbackZone::Describe(content::TypeBuilder<KnockbackZone>& t) {
  t.Field("knockbackForce", &KnockbackZone::knockbackForce)
      .Field("Sfx_knock", &KnockbackZone::Sfx_knock);
}

void KnockbackZone::OnTriggerEnter2D(physics::Collider2D& other) {
  if (!RiderTouch::IsPushable(other.gameObject())) return;
  // The push has no vertical part and ignores the zone's rotation. A part without an attached body
  // still sets off the sound.
  if (auto* rb = other.attachedRigidbody())
    rb->AddForce({knockbackForce, 0.0f}, physics::ForceMode2D::Impulse);
  HazardFx::Play(Sfx_knock);
}
