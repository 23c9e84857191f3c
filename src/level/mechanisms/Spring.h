#pragma once

#include "platform/content/Registered.h"

namespace audio {
class AudioSource;
}

/// A spring that pops every two seconds: for a tenth of a second it throws
/// upward the rider body resting on it, once per pop, then it settles back.
class Spring : public content::Registered<Spring> {
 public:
  static void Describe(content::TypeBuilder<Spring>& t);
  static constexpr float kPeriod = 2.0f;

  /// Seconds to the next pop.
  float TimeS = kPeriod;
  /// Vertical scale relaxed and popped.
  float StartValue = 1.0f;
  float EndValue = 1.0f;
  /// Upward impulse of a launch.
  float Force = 0.0f;
  bool isAddForce = false;
  audio::AudioSource* audioSource = nullptr;
  float F = 0.0f;

  void Update() override;
  void OnCollisionStay2D(const physics::Collision2D& collision) override;

 private:
  void Pop();
  void SetScaleY(float y);
};
