#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioSource;
}
namespace physics {
class Rigidbody2D;
}
class CheckIsGround;

/// The sound of the wheel on the road: a loop on the wheel's own source that
/// grows louder and higher with the wheel's speed and falls silent while the
/// wheel is off the ground or the game stands still.
class WheelRoll : public content::Registered<WheelRoll> {
 public:
  static void Describe(content::TypeBuilder<WheelRoll>& t);

  physics::Rigidbody2D* wheel = nullptr;
  CheckIsGround* checkIsGround = nullptr;
  /// The looping roll; started the first time the wheel rolls on the ground.
  audio::AudioSource* source = nullptr;
  /// The speed (units per second) at which the roll is loudest and highest.
  float fullSpeed = 60.0f;
  /// The roll's pitch at a crawl and at `fullSpeed`.
  float lowPitch = 0.7f;
  float highPitch = 1.4f;
  /// How fast the loudness follows (per second), so a landing fades in.
  float response = 12.0f;

  void Update() override;

  /// Loudness from 0 to 1 for a wheel at `speed`, on the ground or not.
  float TargetVolume(float speed, bool grounded) const;
  float PitchAt(float speed) const;

 private:
  float volume_ = 0.0f;
};
