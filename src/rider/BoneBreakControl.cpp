#include "rider/BoneBreakControl.h"

#include "platform/content/Register.h"
#include "platform/engine/GameObject.h"

const content::ComponentType& BoneBreakControl::kType =
    content::Register<BoneBreakControl>("BoneBreakControl")
        .Field("isHandBreaked", &BoneBreakControl::isHandBreaked)
        .Field("hand", &BoneBreakControl::hand);

void BoneBreakControl::LateUpdate() {
  if (isHandBreaked && hand) hand->SetActive(false);
}
