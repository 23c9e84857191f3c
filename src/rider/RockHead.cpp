/*
 * Detaches the head when joint strain or a collision impact passes its limit, and lets the rest of
 * the body go limp with it. FixedUpdate and OnCollisionEnter2D both lead to BreakJoin, which
 * releases joints, balances, IK and gravity before it asks the base to check for death.
 */
#include "rider/RockHead.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/Balance.h"
#include "rider/BodyPartRules.h"
#include "rider/ChacracterBase.h"

void RockHead::Describe(content::TypeBuilder<RockHead>& t) {
  t.Field("chacracterBase", &RockHead::chacracterBase)
      .Field("hingeJoins", &RockHead::hingeJoins)
      .Field("balances", &RockHead::balances)
      .Field("skeletonAnimation", &RockHead::skeletonAnimation)
      .Field("ikNames", &RockHead::ikNames)
      .Field("rbBodys", &RockHead::rbBodys)
      .Field("_fxBlood", &RockHead::_fxBlood)
      .Field("breakForceThreshold", &RockHead::breakForceThreshold)
      .Field("_sfxSmash", &RockHead::_sfxSmash);
}

void RockHead::FixedUpdate() {
  // The default limit is 30 * 50 = 1500, a third of the 4500 that the same threshold gives with an
  // arm's or leg's factor of 150.
  if (BodyPartRules::Strain(hingeJoins) > breakForceThreshold * kStrainFactor) BreakJoin();
}

void RockHead::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (BodyPartRules::Impact(collision) > breakForceThreshold) BreakJoin();
}

// There is no early return: a repeated call releases everything again, calls CheckDie again and
// restarts the blood effect. Null joints and balances are skipped.
void RockHead::BreakJoin() {
  for (physics::HingeJoint2D* j : hingeJoins)
    if (j) BodyPartRules::ReleaseWithFixed(*j);
  for (Balance* b : balances)
    if (b) b->SetEnabled(false);
  for (const std::string& name : ikNames) BodyPartRules::ReleaseIk(skeletonAnimation, name);
  for (physics::Rigidbody2D* rb : rbBodys) BodyPartRules::SetGravity(rb, 1.0f);
  // Must be tested before the flag is set on the next line, or the smash would not be felt even
  // the first time.
  if (!IsBreaked) BodyPartRules::Felt(_sfxSmash);
  IsBreaked = true;
  if (chacracterBase) chacracterBase->CheckDie();
  if (_fxBlood) _fxBlood->Play();
}
