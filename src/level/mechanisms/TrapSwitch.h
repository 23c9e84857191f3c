#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
namespace audio {
class AudioClip;
}
namespace physics {
class Collider2D;
}

/// A hidden trigger that springs a spike trap: anything that touches it sets
/// the trap off two real seconds later, once.
class TrapSwitch : public content::Registered<TrapSwitch> {
 public:
  static void Describe(content::TypeBuilder<TrapSwitch>& t);

  /// The trap's animation player; its "SpikeTrap" state raises the spikes.
  anim::Animator* animator = nullptr;
  /// The switch's own trigger.
  physics::Collider2D* box = nullptr;
  /// The click of the trap being set off.
  const audio::AudioClip* clip = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  void Spring();
};
