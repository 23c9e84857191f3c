#pragma once

#include <vector>

#include "platform/anim/IkConstraintData.h"

namespace anim {

class Bone;

/// A live IK constraint: with `mix` 1 its chain reaches the target, with 0 the
/// chain keeps its own pose, and values between blend the two.
class IkConstraint {
 public:
  IkConstraint(const IkConstraintData& data, std::vector<Bone*> bones, Bone* target);

  const IkConstraintData& data() const { return *data_; }
  float mix = 1.0f;
  bool bendPositive = true;

  /// Turns the chain in skeleton space (the chain's world transforms must be
  /// current; descendants are the skeleton's to update).
  void Apply();
  const std::vector<Bone*>& bones() const { return bones_; }

 private:
  void ApplyOne(Bone& bone);
  void ApplyTwo(Bone& parent, Bone& child);

  const IkConstraintData* data_;
  std::vector<Bone*> bones_;
  Bone* target_;
};

}  // namespace anim
