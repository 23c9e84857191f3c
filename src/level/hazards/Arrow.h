#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Rigidbody2D;
}

/// A crossbow bolt. It flies off down and to the left a moment after it is
/// launched and harms only by its impact; it sounds on its first hit of a
/// body part.
class Arrow : public content::Registered<Arrow> {
 public:
  static void Describe(content::TypeBuilder<Arrow>& t);

  physics::Rigidbody2D* rb = nullptr;
  const audio::AudioClip* clip = nullptr;
  /// Impulse strength on each axis.
  float F = 100.0f;
  bool isSoundPlayed = false;

  /// Starts the flight: after 0.2 real seconds, an impulse of (−F, −F).
  void SetDir();

  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
