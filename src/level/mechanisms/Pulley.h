#pragma once

#include <string>

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace anim {
class Animator;
}
/// A pulley that starts its authored movement the first time anything
/// touches its trigger.
class Pulley : public content::Registered<Pulley> {
 public:
  static void Describe(content::TypeBuilder<Pulley>& t);

  anim::Animator* anim = nullptr;
  /// The animation state to play.
  std::string StateName;
  bool isMoveAble = true;
  /// The ratchet of the pulley taking the load.
  const audio::AudioClip* clip = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
};
