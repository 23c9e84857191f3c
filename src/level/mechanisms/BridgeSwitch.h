#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
class Bridge;

/// Whatever strikes it collapses its bridge; the switch then disappears, so
/// it works once.
class BridgeSwitch : public content::Registered<BridgeSwitch> {
 public:
  static void Describe(content::TypeBuilder<BridgeSwitch>& t);

  Bridge* bridge = nullptr;
  const audio::AudioClip* sfxBallSwing = nullptr;

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
