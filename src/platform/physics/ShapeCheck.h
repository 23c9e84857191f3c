#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Vec2.h"

namespace physics {

class Collider2D;

/// The most points one polygon collider may have: splitting it into pieces
/// Box2D takes costs more than linear time in the points.
inline constexpr size_t kMaxPolygonPoints = 1000;
/// The farthest a shape's point may lie from its object, in world units;
/// Box2D works in metres and loses all precision long before this.
inline constexpr float kMaxShapeReach = 100'000.0f;

/// Why these points (world units, in the collider's own frame) cannot make a
/// polygon collider, or empty when they can: fewer than 3 or more than
/// `kMaxPolygonPoints` points, a point beyond `kMaxShapeReach`, two points
/// Box2D would weld into one, no area, or an outline that does not split into
/// pieces Box2D takes (one that crosses itself, say).
std::string PolygonProblem(const std::vector<engine::Vec2>& points);
/// The same for the points of an edge chain: at least 2, each within reach,
/// not all at one place.
std::string ChainProblem(const std::vector<engine::Vec2>& points);
/// Why `length` (a width, height or radius in world units) cannot be one, or
/// empty: it must be a finite number above 0 and within `kMaxShapeReach`.
std::string LengthProblem(float length);

/// What a collider's own data says that Box2D could not take, and under
/// which of its fields; an empty problem when its shape can be built.
struct ColliderProblem {
  std::string field;
  std::string problem;
};
ColliderProblem CheckCollider(const Collider2D& collider);

}  // namespace physics
