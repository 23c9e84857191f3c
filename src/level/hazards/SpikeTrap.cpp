/*
 * Sorts each trigger contact by the part touched: body parts bleed, and mortal ones go on to be
 * pinned, sounded and killed. IsTrapActive gates the whole reaction, blood included.
 */
#include "level/hazards/SpikeTrap.h"

#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/ChacterBody.h"
#include "rider/CharaterDie.h"

void SpikeTrap::Describe(content::TypeBuilder<SpikeTrap>& t) {
  t.Field("IsTrapActive", &SpikeTrap::IsTrapActive)
      .Field("_sfxSpikeHit", &SpikeTrap::_sfxSpikeHit)
      .Field("_sfxSpikeGrunt", &SpikeTrap::_sfxSpikeGrunt)
      .Field("IsSetStatic", &SpikeTrap::IsSetStatic)
      .Operation("DeActivetrap", &SpikeTrap::DeActivetrap);
}

void SpikeTrap::DeActivetrap() {
  IsTrapActive = false;
}

void SpikeTrap::OnTriggerEnter2D(physics::Collider2D& other) {
  ChacterBody* part = RiderTouch::BodyPart(other.gameObject());
  if (!IsTrapActive || !part) return;
  part->PlayFxBlood();
  CharaterDie* mortal = RiderTouch::MortalPart(other.gameObject());
  // Parts that bleed but cannot kill, such as arms, stop here, before the pinning and both sounds.
  if (!mortal) return;
  // The body pinned is the one attached to the touching collider, so the rest of the rider is not
  // made static here.
  if (IsSetStatic)
    if (auto* rb = other.attachedRigidbody()) rb->SetBodyType(physics::RigidbodyType2D::Static);
  HazardFx::Play(_sfxSpikeHit);
  HazardFx::Play(_sfxSpikeGrunt);
  mortal->Die();
}
