#pragma once

#include <string>

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"

namespace anim {

class SkeletonAnimation;

/// Makes a bone of the nearest `SkeletonAnimation` above this object follow
/// this object's transform (a rigid body of a ragdoll, a wheel).
class BoneDriver : public content::Registered<BoneDriver> {
 public:
  static void Describe(content::TypeBuilder<BoneDriver>& t);

  /// The bone to drive.
  std::string boneName;
  /// Added to the object's rotation (a bone drawn along another axis).
  float rotationOffset = 0.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class SkeletonAnimation;
  SkeletonAnimation* skeleton_ = nullptr;
  int bone_ = -1;  // resolved by the skeleton
};

}  // namespace anim
