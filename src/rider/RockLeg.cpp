/*
 * Handles two separate ways of losing a leg. Strain or impact above the limit runs BreakJoin,
 * which frees the leg and lets the base decide whether the rider dies. Die instead frees a
 * different set of joints and kills the current character directly.
 */
#include "rider/RockLeg.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/BodyPartRules.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

void RockLeg::Describe(content::TypeBuilder<RockLeg>& t) {
  t.Field("chacracterBase", &RockLeg::chacracterBase)
      .Field("hingeJoins", &RockLeg::hingeJoins)
      .Field("joints", &RockLeg::joints)
      .Field("skeletonAnimation", &RockLeg::skeletonAnimation)
      .Field("rbKnee", &RockLeg::rbKnee)
      .Field("_fxBlood", &RockLeg::_fxBlood)
      .Field("IkName", &RockLeg::IkName)
      .Field("breakForceThreshold", &RockLeg::breakForceThreshold)
      .Field("_sfxFall", &RockLeg::_sfxFall);
}

void RockLeg::FixedUpdate() {
  if (BodyPartRules::Strain(hingeJoins) > breakForceThreshold * kStrainFactor) BreakJoin();
}

void RockLeg::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (BodyPartRules::Impact(collision) > breakForceThreshold) BreakJoin();
}

// May run many times, since the strain check does not look at IsBreaked. Only the sound is limited
// to the first break; the joint release, CheckDie and the blood are repeated.
void RockLeg::BreakJoin() {
  for (physics::HingeJoint2D* j : hingeJoins)
    if (j) BodyPartRules::ReleaseWithFixed(*j);
  BodyPartRules::SetGravity(rbKnee, 1.0f);
  BodyPartRules::ReleaseIk(skeletonAnimation, IkName);
  if (!IsBreaked) BodyPartRules::Felt(_sfxFall);
  // Set after the sound test above, which needs the old value, and before CheckDie, so the leg is
  // already marked when the base evaluates it.
  IsBreaked = true;
  if (chacracterBase) chacracterBase->CheckDie();
  PlayFxBlood();
}

void RockLeg::PlayFxBlood() {
  if (_fxBlood) _fxBlood->Play();
}

void RockLeg::Die() {
  for (physics::HingeJoint2D* j : joints)
    if (j) BodyPartRules::ReleaseWithFixed(*j);
  // Either the manager or its current character may be absent; the joints are released in that
  // case too, but nobody is told to die.
  if (CharacterManager::Instance && CharacterManager::Instance->CZCharacter())
    CharacterManager::Instance->CZCharacter()->Die();
}
