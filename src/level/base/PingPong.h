#pragma once

#include "platform/engine/Vec2.h"

/// The back-and-forth of the knife and the patrolling drone: a progress that
/// runs between 0 and 1 at `speed` per second, turning at each end.
struct PingPong {
  /// Moves `t` by `speed` × `dt` toward the current end, turns at 0 and 1,
  /// and returns the progress clamped to [0, 1].
  static float Advance(float& t, bool& toEnd, float speed, float dt) {
    t += toEnd ? speed * dt : -speed * dt;
    if (t <= 0.0f)
      toEnd = true;
    else if (t >= 1.0f)
      toEnd = false;
    return engine::Clamp(t, 0.0f, 1.0f);
  }
};
