#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vec2.h"

namespace render {

/// Twice the signed area of an outline; positive for counter-clockwise points.
float TwiceArea(std::span<const engine::Vec2> points);

/// Splits a simple polygon (either winding) into triangles by ear clipping,
/// each wound counter-clockwise. Returns indices into `points`, three per
/// triangle. The game's one triangulator: the drawn fills and the colliders'
/// pieces both come from it.
std::vector<int> Triangulate(std::span<const engine::Vec2> points);

}  // namespace render
