#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Rigidbody2D;
}

/// A platform that falls away behind the wheel: once the wheel has left its
/// trigger, the body drops, the first time only.
class DisappearOnTrigger : public content::Registered<DisappearOnTrigger> {
 public:
  static void Describe(content::TypeBuilder<DisappearOnTrigger>& t);

  const audio::AudioClip* m_Clip = nullptr;
  physics::Rigidbody2D* rb = nullptr;
  bool isDroped = false;

  void OnTriggerExit2D(physics::Collider2D& other) override;
};
