#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "platform/anim/AnimationCurve.h"

namespace anim {

/// A named animation state: curves that play together from time 0 to the
/// last key, then hold (or start again when it loops). Authored as
/// `{"name": "K", "loop": false, "curves": [{"path": "Bar", "property":
/// "y", "interpolation": "smooth", "keys": [[0, 6], [0.4, 0]]}]}` with
/// properties "x", "y", "rotation", "scaleX", "scaleY", "active" and
/// interpolations "linear" (default), "smooth", "step". A clip may add
/// `"events": [[0.2, "ActiveKick"], [0.5, "DeActiveKick"]]`: when playback
/// passes a time, the named operation of the animated object's components is
/// called (an animation that opens and closes a window on its own).
struct AnimationClip {
  struct Event {
    float time = 0.0f;
    std::string operation;
  };
  std::string name;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<Event> events;

  /// Time of the clip's last key.
  float Length() const;
  /// Reads a clip; returns a problem, or "" when `j` is a valid clip.
  static std::string Read(const nlohmann::json& j, AnimationClip& out);
};

}  // namespace anim
