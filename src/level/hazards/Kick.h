#pragma once

#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/Vec2.h"

namespace anim {
class Animator;
}
namespace audio {
class AudioClip;
}

/// A kicking block: its animation opens and closes a kick window
/// (`ActiveKick`, `DeActiveKick`); the rider body it strikes meanwhile is
/// knocked along `Directiopn`.
class Kick : public content::Registered<Kick> {
 public:
  static void Describe(content::TypeBuilder<Kick>& t);

  float explosionForce = 1500.0f;
  /// Real seconds before the animation starts.
  float DelayTime = 0.0f;
  engine::Vec2 Directiopn{1.0f, -1.0f};
  const audio::AudioClip* Sfx_Explose = nullptr;
  anim::Animator* animator = nullptr;
  std::string StateName = "Kick";
  bool isActiveKick = false;

  void ActiveKick() { isActiveKick = true; }
  void DeActiveKick() { isActiveKick = false; }

  void Start() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;

 private:
  void PlayKick();
};
