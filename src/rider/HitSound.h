#pragma once

#include "audio/SoundManager.h"
#include "platform/content/Registered.h"

/// The thud of a body part taking a knock, by its strength: a light knock,
/// a hard one, or nothing for a graze. Placed on the parts that can be hit.
class HitSound : public content::Registered<HitSound> {
 public:
  static void Describe(content::TypeBuilder<HitSound>& t);

  SoundManager::AudioClip sfxLight = nullptr;
  SoundManager::AudioClip sfxHard = nullptr;
  /// Speeds (units per second) of the meeting at which a knock is heard, and
  /// at which it is a hard one.
  float lightSpeed = 8.0f;
  float hardSpeed = 22.0f;

  /// The clip for a knock at `speed`: null below `lightSpeed`.
  SoundManager::AudioClip ClipFor(float speed) const;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
