/*
 * Turns the relative speed of a collision into one of two knock clips, or none, and plays it
 * through SoundManager.
 */
#include "rider/HitSound.h"

#include <cmath>

#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collision2D.h"

void HitSound::Describe(content::TypeBuilder<HitSound>& t) {
  t.Field("sfxLight", &HitSound::sfxLight)
      .Field("sfxHard", &HitSound::sfxHard)
      .Field("lightSpeed", &HitSound::lightSpeed)
      .Field("hardSpeed", &HitSound::hardSpeed);
}

SoundManager::AudioClip HitSound::ClipFor(float speed) const {
  // The higher limit is tested first because a hard knock passes both: with 8 and 22, 25 is hard,
  // 10 light and 5 silent.
  if (speed >= hardSpeed) return sfxHard;
  return speed >= lightSpeed ? sfxLight : nullptr;
}

void HitSound::OnCollisionEnter2D(const physics::Collision2D& collision) {
  engine::Vec2 v = collision.relativeVelocity;
  SoundManager::AudioClip clip = ClipFor(std::hypot(v.x, v.y));
  // Parts hit together in one step sound as one knock.
  if (clip && SoundManager::Instance) SoundManager::Instance->PlaySound(clip, true, false);
}
