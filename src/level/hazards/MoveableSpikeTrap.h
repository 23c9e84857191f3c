#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
/// Sets moving spikes going when the rider arrives and freezes them once the
/// run is over. The spikes themselves (a `SpikeTrap` on the animated object)
/// do the harm.
class MoveableSpikeTrap : public content::Registered<MoveableSpikeTrap> {
 public:
  static void Describe(content::TypeBuilder<MoveableSpikeTrap>& t);

  /// Plays the spikes' authored movement while enabled.
  anim::Animator* animator = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void Update() override;
};
