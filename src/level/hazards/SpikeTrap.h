#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
/// Spikes on a trigger. A body part that touches them bleeds; a head, leg or
/// stomach also dies through that part, pinned where it touched unless
/// `IsSetStatic` is off. Arms only bleed. Fires again on every new contact.
class SpikeTrap : public content::Registered<SpikeTrap> {
 public:
  static void Describe(content::TypeBuilder<SpikeTrap>& t);

  bool IsTrapActive = true;
  const audio::AudioClip* _sfxSpikeHit = nullptr;
  const audio::AudioClip* _sfxSpikeGrunt = nullptr;
  /// Pin the victim's part by making its rigid body static.
  bool IsSetStatic = true;

  /// Makes the spikes harmless for good; wired to switches in maps.
  void DeActivetrap();

  void OnTriggerEnter2D(physics::Collider2D& other) override;
};
