/*
 * Ties each of three component classes to a text name in the registry it is given.
 */
#include "platform/anim/AnimComponents.h"

#include "platform/anim/Animator.h"
#include "platform/anim/BoneDriver.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/content/ComponentRegistry.h"

namespace anim {

void RegisterAnimComponents(content::ComponentRegistry& r) {
  r.Add<Animator>("Animator");
  r.Add<BoneDriver>("BoneDriver");
  r.Add<SkeletonAnimation>("SkeletonAnimation");
}

}  // namespace anim
