#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vec2.h"

namespace render {

/// Splits a simple polygon (either winding) into triangles by ear clipping.
/// Returns indices into `points`, three per triangle.
std::vector<int> Triangulate(std::span<const engine::Vec2> points);

}  // namespace render
