#pragma once

#include "platform/content/Registered.h"

namespace anim {
class Animator;
}
namespace audio {
class AudioSource;
}
namespace render {
class WorldText;
}

/// A spring on a visible countdown: it fires at the level's start and then
/// every `TimeReset` seconds, and can launch the rider only during the tenth
/// of a real second after each fire.
class SpringFixed : public content::Registered<SpringFixed> {
 public:
  static void Describe(content::TypeBuilder<SpringFixed>& t);

  /// Shows the seconds left.
  render::WorldText* txtTime = nullptr;
  /// Plays "SpringUp" at each fire.
  anim::Animator* animator = nullptr;
  float TimeReset = 1.0f;
  float cztime = 0.0f;
  float Force = 0.0f;
  bool isAddForce = false;
  bool isWait = false;
  audio::AudioSource* audioSource = nullptr;

  /// Opens the launch window (for events wired in the map).
  void SpringOn() { isAddForce = true; }
  /// "{seconds}.{hundredths}", both truncated: 0.57 and 1.00.
  static std::string Countdown(float seconds);

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionStay2D(const physics::Collision2D& collision) override;

 private:
  void Fire();
  engine::Routine Release();
};
