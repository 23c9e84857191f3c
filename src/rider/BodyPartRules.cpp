/*
 * Measures blows and joint strain for breakable body parts, and takes a part off the rider. Break
 * runs the whole sequence: it frees the joints, lets the bodies fall, hands the drawn limbs over
 * to them, and raises the broken flag before asking the rider whether it died. No state is kept
 * here; the flag belongs to the caller and is reached by reference.
 */
#include "rider/BodyPartRules.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "rider/ChacracterBase.h"

float BodyPartRules::Impact(const physics::Collision2D& collision) {
  if (!collision.rigidbody) return 0.0f;
  // A body of mass 2 met at a relative speed of 5 gives 10.
  return collision.relativeVelocity.Length() * collision.rigidbody->mass();
}

float BodyPartRules::Strain(const std::vector<physics::HingeJoint2D*>& joints) {
  if (joints.empty() || !joints.front()) return 0.0f;
  return joints.front()->reactionForce().Length();
}

void BodyPartRules::ReleaseWithFixed(physics::HingeJoint2D& joint) {
  joint.SetEnabled(false);
  if (auto* fixed = joint.gameObject().GetComponent<physics::FixedJoint2D>())
    fixed->SetEnabled(false);
}

void BodyPartRules::ReleaseIk(anim::SkeletonAnimation* skeleton, const std::string& name) {
  if (!skeleton || !skeleton->skeleton()) return;
  if (anim::IkConstraint* ik = skeleton->skeleton()->FindIkConstraint(name)) ik->mix = 0.0f;
}

void BodyPartRules::SetGravity(physics::Rigidbody2D* body, float scale) {
  if (body) body->SetGravityScale(scale);
}

void BodyPartRules::Break(const BreakingPart& part) {
  for (physics::HingeJoint2D* j : part.joints) {
    if (!j) continue;
    if (part.withFixed)
      ReleaseWithFixed(*j);
    else
      j->SetEnabled(false);
  }
  for (physics::Rigidbody2D* body : part.bodies) SetGravity(body, 1.0f);
  for (const std::string& name : part.ikNames) ReleaseIk(part.skeleton, name);
  // Tested before the flag goes up, so breaking the same part again repeats the blood but not the
  // sound and shake.
  if (!part.broken) Felt(part.sound);
  part.broken = true;
  if (part.rider) part.rider->CheckDie();
  if (part.blood) part.blood->Play();
}

void BodyPartRules::Felt(SoundManager::AudioClip sound) {
  if (SoundManager::Instance) {
    SoundManager::Instance->PlaySound(sound, false);
    SoundManager::Instance->PlayVibrate();
  }
  if (camera::CameraRig* rig = camera::CameraRig::Main()) rig->Shake(0);
}
