#pragma once

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "platform/content/Registered.h"

namespace physics {
class HingeJoint2D;
class Rigidbody2D;
}  // namespace physics
namespace anim {
class SkeletonAnimation;
}
namespace render {
class ParticleSystem;
}
class ChacracterBase;
class Balance;

/// The head: breaks off under a hard blow or a strained neck, which kills the rider.
class RockHead : public content::Registered<RockHead> {
 public:
  static void Describe(content::TypeBuilder<RockHead>& t);
  /// Strain limit of the neck, in multiples of `breakForceThreshold`.
  static constexpr float kStrainFactor = 50.0f;

  ChacracterBase* chacracterBase = nullptr;
  std::vector<physics::HingeJoint2D*> hingeJoins;
  /// Stop keeping the body upright once the head is off.
  std::vector<Balance*> balances;
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  std::vector<std::string> ikNames;
  /// Fall freely once the head is off.
  std::vector<physics::Rigidbody2D*> rbBodys;
  render::ParticleSystem* _fxBlood = nullptr;
  SoundManager::AudioClip _sfxSmash = nullptr;
  float breakForceThreshold = 30.0f;
  bool IsBreaked = false;

  /// Breaks the head off now; a second break repeats it silently.
  void BreakJoin();

  void FixedUpdate() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
