#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"

namespace anim {

class Skeleton;

/// Keyed changes of bone poses over time, relative to the setup pose.
class Animation {
 public:
  enum class Property { Rotate, TranslateX, TranslateY, ScaleX, ScaleY };
  struct Timeline {
    int bone = 0;
    Property property = Property::Rotate;
    std::vector<Keyframe> keys;  // ascending times, sampled linearly
  };

  Animation(std::string name, std::vector<Timeline> timelines);
  const std::string& name() const { return name_; }
  /// The time of the last key.
  float duration() const { return duration_; }
  const std::vector<Timeline>& timelines() const { return timelines_; }

  /// Poses `skeleton`'s bones at `time` (wrapped when `loop`), blended over
  /// their current local pose by `alpha` (1 replaces it).
  void Apply(Skeleton& skeleton, float time, bool loop, float alpha) const;

 private:
  std::string name_;
  std::vector<Timeline> timelines_;
  float duration_ = 0.0f;
};

}  // namespace anim
