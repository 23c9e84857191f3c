#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
/// The board of a see-saw: knocks when it hits the ground, without stacking
/// the knock while it still sounds. The tilting is the physics' own.
class SeeSaw : public content::Registered<SeeSaw> {
 public:
  static void Describe(content::TypeBuilder<SeeSaw>& t);

  const audio::AudioClip* clip = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
