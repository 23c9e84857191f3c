#pragma once

#include "platform/engine/Vec2.h"

namespace physics {

/// One point of a contact, in world units. `normal` points from the other
/// collider towards the receiving one (the way the receiver is pushed).
struct ContactPoint2D {
  engine::Vec2 point;
  engine::Vec2 normal;
  float separation = 0.0f;
};

}  // namespace physics
