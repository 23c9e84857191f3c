#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/tween/Ease.h"

namespace ui {

/// What a clip track animates on its element.
enum class TrackProperty {
  Position,  // the anchored position, [x, y] pixels
  Scale,     // the local scale, a number or [x, y]
  Rotation,  // degrees
  Alpha,     // the element's canvas group alpha, else its graphic's colour alpha
  Fill,      // the image's fill amount
};

/// One tween of a clip: an element (a path below the player's element; ""
/// is that element) and a property, from a value (or the current one) to a
/// value, starting `at` seconds into the clip.
struct ClipTrack {
  std::string target;
  TrackProperty property = TrackProperty::Scale;
  std::optional<engine::Vec2> from;
  engine::Vec2 to;
  float at = 0;
  float duration = 0.3f;
  tween::Ease ease = tween::Ease::OutQuad;
};

/// A named animation of a screen, authored as data: tracks played together
/// as one tween sequence.
struct TweenClip {
  std::vector<ClipTrack> tracks;
  bool loop = false;
};

}  // namespace ui
