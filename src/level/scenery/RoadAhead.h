#pragma once

#include <optional>

#include "platform/engine/WorldBox.h"

namespace physics {
class PhysicsWorld;
}

/// The road a rider is on and will reach: the box around the ground's
/// surface under `rider` and along the way it travels in `seconds` at
/// `speedX` (units a second, signed), found by looking straight down at
/// `probes` points spread evenly over it (at most every half unit). Nothing
/// when there is no ground under any of it.
std::optional<engine::WorldBox> RoadAhead(const physics::PhysicsWorld& world,
                                          const engine::WorldBox& rider, float speedX,
                                          float seconds, int probes);
