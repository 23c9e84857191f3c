/*
 * Asks the sound manager for the clip whenever a collision begins with an object that has a Ground
 * component; with no manager the board stays silent.
 */
#include "level/mechanisms/SeeSaw.h"

#include "audio/SoundManager.h"
#include "core/Ground.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collision2D.h"

void SeeSaw::Describe(content::TypeBuilder<SeeSaw>& t) {
  t.Field("clip", &SeeSaw::clip);
}

void SeeSaw::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (!collision.gameObject().GetComponent<Ground>()) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(clip, true, false);
}
