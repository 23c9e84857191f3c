/*
 * Measures each blow and, above the threshold, marks the bone as broken, disables its collider and
 * brings out the loose copy. `BoneBreakControl` hides the intact bone later, when its late update
 * sees the flag.
 */
#include "rider/CollisionBreakJoint.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "rider/BodyPartRules.h"
#include "rider/BoneBreakControl.h"

void CollisionBreakJoint::Describe(content::TypeBuilder<CollisionBreakJoint>& t) {
  t.Field("BoneBreakControl", &CollisionBreakJoint::BoneBreakControl)
      .Field("capsuleCollider", &CollisionBreakJoint::capsuleCollider)
      .Field("breakForceThreshold", &CollisionBreakJoint::breakForceThreshold)
      .Field("fakeContainer", &CollisionBreakJoint::fakeContainer)
      .Field("obj", &CollisionBreakJoint::obj)
      .Field("fakeObj", &CollisionBreakJoint::fakeObj);
}

void CollisionBreakJoint::OnCollisionEnter2D(const physics::Collision2D& collision) {
  float impact = BodyPartRules::Impact(collision);
  engine::Log::Error(std::to_string(impact));
  // The blow must exceed the threshold: with the default 100, a body of mass 5 at relative speed
  // 20 does nothing, at speed 21 it breaks the bone.
  if (impact <= breakForceThreshold) return;
  if (BoneBreakControl) BoneBreakControl->isHandBreaked = true;
  if (capsuleCollider) capsuleCollider->SetEnabled(false);
  if (!fakeObj) return;
  fakeObj->SetActive(true);
  fakeObj->transform().SetParent(fakeContainer, true);
}
