/*
 * Registers a driver with a skeleton above it while enabled; the skeleton then reads the driver's
 * transform at each pose.
 */
#include "platform/anim/BoneDriver.h"

#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"

namespace anim {

void BoneDriver::Describe(content::TypeBuilder<BoneDriver>& t) {
  t.Field("boneName", &BoneDriver::boneName).Field("rotationOffset", &BoneDriver::rotationOffset);
}

void BoneDriver::OnEnable() {
  if (auto* s = gameObject().GetComponentInParent<SkeletonAnimation>())
    if (s->isActiveAndEnabled()) s->AddDriver(*this);
}

void BoneDriver::OnDisable() {
  // Null when no skeleton took the driver, or when the skeleton was disabled first and let go of
  // it.
  if (skeleton_) skeleton_->RemoveDriver(*this);
}

}  // namespace anim
