/*
 * Watches the arm for two kinds of overload, joint strain in each physics step and impact on each
 * collision, and detaches it through BreakJoin. The break is final: IsBreaked is set once and
 * nothing here clears it.
 */
#include "rider/RockArm.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/BodyPartRules.h"
#include "rider/ChacracterBase.h"

void RockArm::Describe(content::TypeBuilder<RockArm>& t) {
  t.Field("chacracterBase", &RockArm::chacracterBase)
      .Field("hingeJoins", &RockArm::hingeJoins)
      .Field("skeletonAnimation", &RockArm::skeletonAnimation)
      .Field("rbElbow", &RockArm::rbElbow)
      .Field("_fxBlood", &RockArm::_fxBlood)
      .Field("IkName", &RockArm::IkName)
      .Field("breakForceThreshold", &RockArm::breakForceThreshold)
      .Field("_sfxFall", &RockArm::_sfxFall);
}

void RockArm::FixedUpdate() {
  // With the default threshold of 30 the strain limit is 30 * 150 = 4500, while a collision needs
  // an impact above 30.
  if (BodyPartRules::Strain(hingeJoins) > breakForceThreshold * kStrainFactor) BreakJoin();
}

void RockArm::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (BodyPartRules::Impact(collision) > breakForceThreshold) BreakJoin();
}

void RockArm::BreakJoin() {
  // Strain and impact can both call this repeatedly, so later calls stop here and the sound and
  // blood do not replay.
  if (IsBreaked) return;
  for (physics::HingeJoint2D* j : hingeJoins)
    if (j) j->SetEnabled(false);
  BodyPartRules::SetGravity(rbElbow, 1.0f);
  BodyPartRules::ReleaseIk(skeletonAnimation, IkName);
  BodyPartRules::Felt(_sfxFall);
  // Set before CheckDie, so the arm already counts as broken while the base evaluates the rider.
  IsBreaked = true;
  if (chacracterBase) chacracterBase->CheckDie();
  PlayFxBlood();
}

void RockArm::PlayFxBlood() {
  if (_fxBlood) _fxBlood->Play();
}
