#pragma once

#include <string>
#include <vector>

namespace anim {

/// Turns one bone, or a parent-child pair, so the chain's end reaches a target bone.
struct IkConstraintData {
  std::string name;
  std::vector<int> bones;  // one bone, or parent then child
  int target = 0;
  float mix = 1.0f;
  bool bendPositive = true;
};

}  // namespace anim
