#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
/// Throws whatever part of the rider enters it to the right, on every new
/// contact.
class KnockbackZone : public content::Registered<KnockbackZone> {
 public:
  static void Describe(content::TypeBuilder<KnockbackZone>& t);

  float knockbackForce = 1000.0f;
  const audio::AudioClip* Sfx_knock = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
};
