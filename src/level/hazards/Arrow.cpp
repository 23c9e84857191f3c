/*
 * Launches the bolt with a single delayed impulse and leaves the rest of the flight to physics.
 * The crossbow calls `SetDir` after it has placed and activated the bolt.
 */
#include "level/hazards/Arrow.h"

#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

void Arrow::Describe(content::TypeBuilder<Arrow>& t) {
  t.Field("rb", &Arrow::rb, content::Required)
      .Field("clip", &Arrow::clip)
      .Field("F", &Arrow::F)
      .Field("isSoundPlayed", &Arrow::isSoundPlayed);
}

void Arrow::SetDir() {
  // The world direction is fixed, whatever way the crossbow faces.
  tween::DelayedCall(*this, 0.2f, [this] {
    rb->AddForce({-F, -F}, physics::ForceMode2D::Impulse);
  });
}

void Arrow::OnCollisionEnter2D(const physics::Collision2D& collision) {
  // Hits on anything but a body part return before the flag is set, so a bolt that strikes the
  // ground first can still sound on the rider.
  if (isSoundPlayed || !RiderTouch::BodyPart(collision.gameObject())) return;
  isSoundPlayed = true;
  HazardFx::Play(clip);
}
