#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vec2.h"

namespace render {

/// Twice the signed area of an outline; positive for counter-clockwise points.
float TwiceArea(std::span<const engine::Vec2> points);

/// Splits a simple polygon (either winding) into triangles by ear clipping,
/// each wound counter-clockwise: `out` becomes indices into `points`, three
/// per triangle. `remaining` is working room; both keep their capacity, so a
/// caller that keeps them draws without allocating once they have grown. The
/// game's one triangulator: the drawn fills and the colliders' pieces both
/// come from it.
void Triangulate(std::span<const engine::Vec2> points, std::vector<int>& out,
                 std::vector<int>& remaining);
/// The same, into a new list (a collider's pieces, made once).
std::vector<int> Triangulate(std::span<const engine::Vec2> points);

}  // namespace render
