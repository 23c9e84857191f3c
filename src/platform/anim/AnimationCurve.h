#pragma once

#include <string>
#include <vector>

namespace anim {

/// What a curve writes on its object.
enum class AnimProperty { PositionX, PositionY, Rotation, ScaleX, ScaleY, Active };

/// How a curve moves between two keys.
enum class Interpolation { Linear, Smooth, Step };

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
};

/// One animated value of one object under an animator: its local position
/// x or y, rotation (degrees), scale x or y, or active flag (value > 0.5).
struct AnimationCurve {
  /// The object, as a '/'-separated path of child names; empty for the
  /// animator's own object.
  std::string path;
  AnimProperty property = AnimProperty::PositionX;
  Interpolation interpolation = Interpolation::Linear;
  /// Sorted by time.
  std::vector<Keyframe> keys;

  /// The value at `time`; before the first key the first value, after the
  /// last key the last value.
  float Evaluate(float time) const;
  /// Time of the last key (0 when there are none).
  float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }
};

}  // namespace anim
