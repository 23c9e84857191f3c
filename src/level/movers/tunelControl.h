#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}

/// A tunnel with a steady push: every physics step the rider body inside
/// is pushed by `F` (to the right in a vertical tunnel, else upward), its
/// hum plays once, and the jump button is away until it leaves.
class tunelControl : public content::Registered<tunelControl> {
 public:
  static void Describe(content::TypeBuilder<tunelControl>& t);

  float F = 10.0f;
  bool isVertical = false;
  /// The looping hum.
  const audio::AudioClip* sfx_InTunel = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnTriggerStay2D(physics::Collider2D& other) override;
  void OnTriggerExit2D(physics::Collider2D& other) override;
  void OnDisable() override;
};
