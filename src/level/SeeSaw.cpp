/*
 * Plays the clip when the board hits an object carrying Ground.
 */
#include "level/SeeSaw.h"

#include "audio/SoundManager.h"
#include "level/Ground.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/Register.h"
#include "platform/physics/Collision2D.h"

const content::ComponentType& SeeSaw::kType =
    content::Register<SeeSaw>("SeeSaw").Field("clip", &SeeSaw::clip);

void SeeSaw::OnCollisionEnter2D(const physics::Collision2D& collision) {
  // Contact with anything else stays silent, as does a level without a SoundManager.
  if (!collision.gameObject().GetComponent<Ground>()) return;
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(clip, true, false);
}
