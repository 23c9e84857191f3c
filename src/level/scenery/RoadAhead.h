#pragma once

#include <optional>

#include "platform/engine/WorldBox.h"

namespace physics {
class PhysicsWorld;
}

/// The road the player must see ahead of the rider: where it will be in
/// two seconds, and ground no deeper than this under it.
inline constexpr float kRoadSeconds = 2.0f;
inline constexpr float kRoadDepth = 18.0f;

/// The road a rider is on and will reach: the box around the ground's
/// surface under `rider` and along the way it travels in `seconds` at
/// `speedX` (units a second, signed), found by looking straight down at
/// `probes` points spread evenly over it (at most every half unit), each to
/// `depth` units under the rider's lowest point: ground deeper than that is
/// the bottom of a drop, not the road. Nothing when there is no ground under
/// any of it.
std::optional<engine::WorldBox> RoadAhead(const physics::PhysicsWorld& world,
                                          const engine::WorldBox& rider, float speedX,
                                          float seconds, int probes, float depth);
