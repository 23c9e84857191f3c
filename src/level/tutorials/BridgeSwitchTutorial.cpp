/*
 * Waits for a collider with the jump marker, then frees the bridge's body to fall, plays the clip
 * and switches its own object off so that it does not fire again. Destroying it pauses the clip,
 * whether or not it was triggered.
 */
#include "level/tutorials/BridgeSwitchTutorial.h"

#include "audio/SoundManager.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

void BridgeSwitchTutorial::Describe(content::TypeBuilder<BridgeSwitchTutorial>& t) {
  t.Field("rb", &BridgeSwitchTutorial::rb, content::Required)
      .Field("clip", &BridgeSwitchTutorial::clip);
}

void BridgeSwitchTutorial::OnTriggerEnter2D(physics::Collider2D& other) {
  if (!RiderTouch::HasJumpMarker(other.gameObject())) return;
  rb->SetBodyType(physics::RigidbodyType2D::Dynamic);
  // Without a sound manager the bridge still drops, silently.
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(clip, true, false);
  gameObject().SetActive(false);
}

void BridgeSwitchTutorial::OnDestroy() {
  if (SoundManager::Instance) SoundManager::Instance->PauseAudioClip(clip);
}
