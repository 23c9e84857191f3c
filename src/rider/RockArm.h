#pragma once

#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "platform/content/Registered.h"
#include "rider/ChacterBody.h"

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

/// An arm that breaks off under a hard blow or a strained shoulder.
class RockArm : public content::Registered<RockArm>, public ChacterBody {
 public:
  static void Describe(content::TypeBuilder<RockArm>& t);
  /// Strain limit of the first joint, in multiples of `breakForceThreshold`.
  static constexpr float kStrainFactor = 150.0f;

  ChacracterBase* chacracterBase = nullptr;
  std::vector<physics::HingeJoint2D*> hingeJoins;
  anim::SkeletonAnimation* skeletonAnimation = nullptr;
  physics::Rigidbody2D* rbElbow = nullptr;
  render::ParticleSystem* _fxBlood = nullptr;
  SoundManager::AudioClip _sfxFall = nullptr;
  std::string IkName;
  float breakForceThreshold = 30.0f;
  bool IsBreaked = false;

  /// Breaks the arm off now (once).
  void BreakJoin();
  void PlayFxBlood() override;

  void FixedUpdate() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
};
