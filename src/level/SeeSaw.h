#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace content {
class ComponentType;
}

/// The board of a see-saw: knocks when it hits the ground, without stacking
/// the knock while it still sounds. The tilting is the physics' own.
class SeeSaw : public content::Registered<SeeSaw> {
 public:
  static const content::ComponentType& kType;

  const audio::AudioClip* clip = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
