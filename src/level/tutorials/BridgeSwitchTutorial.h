#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Rigidbody2D;
}

/// The trigger of the tutorial bridge: when the rider arrives, the bridge
/// segment drops into place, with its sound, once.
class BridgeSwitchTutorial : public content::Registered<BridgeSwitchTutorial> {
 public:
  static void Describe(content::TypeBuilder<BridgeSwitchTutorial>& t);

  /// The bridge segment, made dynamic so it falls.
  physics::Rigidbody2D* rb = nullptr;
  const audio::AudioClip* clip = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnDestroy() override;
};
