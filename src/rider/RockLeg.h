#pragma once

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "platform/content/Registered.h"
#include "rider/ChacterBody.h"
#include "rider/CharaterDie.h"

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

/// A leg that breaks off under a hard blow or a strained hip, and through
/// which a hazard can kill the rider.
class RockLeg : public content::Registered<RockLeg>, public ChacterBody, public CharaterDie {
 public:
  static void Describe(content::TypeBuilder<RockLeg>& t);
  /// Strain limit of the first joint, in multiples of `breakForceThreshold`.
  static constexpr float kStrainFactor = 150.0f;

  ChacracterBase* chacracterBase = nullptr;
  std::vector<physics::HingeJoint2D*> hingeJoins;
  /// Released when a hazard kills through this leg.
  std::vector<physics::HingeJoint2D*> joints;
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  physics::Rigidbody2D* rbKnee = nullptr;
  render::ParticleSystem* _fxBlood = nullptr;
  SoundManager::AudioClip _sfxFall = nullptr;
  std::string IkName;
  float breakForceThreshold = 30.0f;
  bool IsBreaked = false;

  /// Breaks the leg off now; a second break repeats it silently.
  void BreakJoin();
  void PlayFxBlood() override;
  /// Releases `joints` and kills the rider, without marking the leg broken.
  void Die() override;

  void FixedUpdate() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
