#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/Bone.h"
#include "platform/anim/IkConstraint.h"
#include "platform/anim/SkeletonData.h"

namespace anim {

/// One slot of a live skeleton with the attachment its skins give it and
/// that attachment's colours resolved.
struct Slot {
  const SlotData* data = nullptr;
  Bone* bone = nullptr;
  const Attachment* attachment = nullptr;
  render::Color fill;
  render::Color outline;
};

/// A live pose of a `SkeletonData`: bones, slots with their attachments, IK
/// constraints and the chosen skins. Bones can follow outside transforms
/// (rigid bodies); IK constraints then bend the chains between them.
class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  Skeleton(const Skeleton&) = delete;
  Skeleton& operator=(const Skeleton&) = delete;

  const SkeletonData& data() const { return *data_; }
  std::vector<Bone>& bones() { return bones_; }
  const std::vector<Slot>& slots() const { return slots_; }

  /// Shows the skin called `name` over the base skin and "default".
  /// Returns false (and changes nothing) when there is no such skin.
  bool SetSkin(std::string_view name);
  /// Shows `name` between the chosen skin and "default" (a palette or outfit).
  bool SetBaseSkin(std::string_view name);
  const Skin* skin() const { return skin_; }
  const Skin* baseSkin() const { return baseSkin_; }

  /// Bones back to their setup pose, IK mixes back to their authored values.
  void SetToSetupPose();
  /// Bones only back to their setup pose (each frame, before animations apply).
  void SetBonesToSetupPose();
  /// Makes bone `index` take `position` and `rotation` (skeleton space) on
  /// every world update until `Unfollow`.
  void Follow(int index, engine::Vec2 position, float rotationDegrees);
  void Unfollow(int index);
  /// Recomputes every bone's skeleton-space transform, then the IK constraints.
  void UpdateWorldTransform();

  Bone* FindBone(std::string_view name);
  IkConstraint* FindIkConstraint(std::string_view name);

 private:
  struct FollowPose {
    bool on = false;
    engine::Vec2 position;
    float rotation = 0.0f;
  };
  void ApplySkins();
  void ResolveSlot(Slot& slot, size_t index);
  render::Color ResolveColor(const ColorRef& ref) const;
  void UpdateBone(size_t index);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<Bone> bones_;
  std::vector<FollowPose> follow_;
  std::vector<Slot> slots_;
  std::vector<IkConstraint> ik_;
  std::vector<char> moved_;
  const Skin* skin_ = nullptr;
  const Skin* baseSkin_ = nullptr;
};

}  // namespace anim
