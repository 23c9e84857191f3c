#pragma once

#include <optional>
#include <vector>

#include "platform/engine/WorldBox.h"

class b2Body;

namespace physics {

class Rigidbody2D;

/// The box around every solid fixture of `root` and of the moving bodies
/// joined to it, through joints, however many (a rider with its limbs and
/// its vehicle; a part whose joint broke is left out), as the physics world
/// last placed them; nothing when none has a fixture. `scratch` is reused
/// for the search, so a caller asking every frame allocates nothing once it
/// has grown.
std::optional<engine::WorldBox> JoinedBounds(const Rigidbody2D& root,
                                             std::vector<const b2Body*>& scratch);

}  // namespace physics
