#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vec2.h"

namespace render {

/// Splits a simple polygon (either winding) into triangles by ear clipping:
/// `out` becomes indices into `points`, three per triangle. `remaining` is
/// working room; both keep their capacity, so a caller that keeps them
/// draws without allocating once they have grown.
void Triangulate(std::span<const engine::Vec2> points, std::vector<int>& out,
                 std::vector<int>& remaining);

}  // namespace render
