#pragma once

#include <vector>

#include "platform/engine/Vec2.h"

namespace physics {

/// Splits a simple polygon (convex or concave, either winding) into convex
/// pieces Box2D can take: the polygon itself when it is convex and small
/// enough, otherwise the triangles of the game's one ear clipper.
class PolygonTriangulator {
 public:
  static std::vector<std::vector<engine::Vec2>> Split(std::vector<engine::Vec2> points);
  static bool IsConvex(const std::vector<engine::Vec2>& ccw);
  /// Twice the signed area; positive for counter-clockwise points.
  static float TwiceArea(const std::vector<engine::Vec2>& points);
};

}  // namespace physics
