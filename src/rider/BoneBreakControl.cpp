/*
 * Once `isHandBreaked` is set from outside, every late update switches `hand` off again, undoing a
 * re-enable made earlier.
 */
#include "rider/BoneBreakControl.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"

void BoneBreakControl::Describe(content::TypeBuilder<BoneBreakControl>& t) {
  t.Field("isHandBreaked", &BoneBreakControl::isHandBreaked).Field("hand", &BoneBreakControl::hand);
}

void BoneBreakControl::LateUpdate() {
  if (isHandBreaked && hand) hand->SetActive(false);
}
