/*
 * Turns a collision with any object into a bridge collapse.
 */
#include "level/mechanisms/BridgeSwitch.h"

#include "audio/SoundManager.h"
#include "level/mechanisms/Bridge.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"

void BridgeSwitch::Describe(content::TypeBuilder<BridgeSwitch>& t) {
  t.Field("bridge", &BridgeSwitch::bridge).Field("sfxBallSwing", &BridgeSwitch::sfxBallSwing);
}

void BridgeSwitch::OnCollisionEnter2D(const physics::Collision2D&) {
  bridge->Collapse();
  // An inactive object gets no more collisions, which makes this a single use. The sound goes
  // through SoundManager, not through this object.
  gameObject().SetActive(false);
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(sfxBallSwing, false);
}
