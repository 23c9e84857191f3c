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

/// The value of `keys` (sorted by time) at `time`: the first value before the
/// first key, the last after the last. The one keyframe sampler of both the
/// object animator's curves and the skeleton's timelines.
float Sample(const std::vector<Keyframe>& keys, float time,
             Interpolation interpolation = Interpolation::Linear);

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
