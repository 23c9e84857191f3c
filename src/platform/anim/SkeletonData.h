#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/anim/BoneData.h"
#include "platform/anim/IkConstraintData.h"
#include "platform/anim/Skin.h"
#include "platform/anim/SlotData.h"

namespace anim {

/// A skeleton as authored: bones, slots, skins, IK constraints and
/// animations. Shared, read-only, by every skeleton made from it.
class SkeletonData {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  /// The first skin is "default": it is always shown under the chosen skins.
  std::vector<std::unique_ptr<Skin>> skins;
  std::vector<IkConstraintData> ikConstraints;
  std::vector<Animation> animations;

  /// Index of the bone or slot called `name`, or -1.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const Skin* defaultSkin() const { return skins.empty() ? nullptr : skins.front().get(); }
  const Animation* FindAnimation(std::string_view name) const;
};

}  // namespace anim
