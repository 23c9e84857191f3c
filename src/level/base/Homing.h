#pragma once

#include "platform/engine/Vec2.h"

/// The flight of the rocket and the drone onto a moving target: a progress
/// that grows by `speed` per second and then stays at 1, so once arrived the
/// flyer rides along with its target.
struct Homing {
  /// Grows `t`, caps it at 1, and returns where the flyer is now.
  static engine::Vec2 Advance(float& t, float speed, float dt, engine::Vec2 from, engine::Vec2 to) {
    t += dt * speed;
    engine::Vec2 at = engine::Vec2::Lerp(from, to, engine::Clamp(t, 0.0f, 1.0f));
    if (t > 1.0f) t = 1.0f;
    return at;
  }
};
