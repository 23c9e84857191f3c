#pragma once

#include <memory>
#include <span>

#include "platform/engine/Vec2.h"

class b2Shape;

namespace physics {

/// Makes Box2D shapes from points in a body's frame, refusing (null) the
/// degenerate ones Box2D would assert on: points closer than its welding
/// distance, collinear polygons, vanishing radii, points that are not finite
/// or lie so far out that the shape's area overflows.
class ShapeFactory {
 public:
  /// The smallest polygon area Box2D is given (square world units).
  static constexpr float kMinArea = 1e-4f;
  /// A convex polygon of 3 to 8 points in either winding.
  static std::unique_ptr<b2Shape> Polygon(std::span<const engine::Vec2> points);
  static std::unique_ptr<b2Shape> Circle(engine::Vec2 center, float radius);
  /// A segment solid from both sides.
  static std::unique_ptr<b2Shape> Edge(engine::Vec2 a, engine::Vec2 b);
  /// True when two points are far enough apart for Box2D to keep both.
  static bool Distinct(engine::Vec2 a, engine::Vec2 b);
};

}  // namespace physics
