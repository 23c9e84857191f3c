#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
namespace audio {
class AudioSource;
}
/// A lift that sets off on its authored ride when the wheel first rolls onto
/// it, with its motor sound; it never stops from code.
class Elevetor : public content::Registered<Elevetor> {
 public:
  static void Describe(content::TypeBuilder<Elevetor>& t);

  anim::Animator* animator = nullptr;
  audio::AudioSource* audioSource = nullptr;
  bool isActive = false;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
