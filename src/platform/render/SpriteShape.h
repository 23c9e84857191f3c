#pragma once

#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"

namespace render {

/// One piece of a vector picture, in its object's local units (y up). A
/// picture is a list of them drawn in order, so later pieces cover earlier
/// ones; `repeat` copies a piece along `step` (a row of spikes, chain links).
struct SpriteShape {
  enum class Kind { Polygon, Rect, Circle, Ring, Line };

  Kind kind = Kind::Polygon;
  /// Polygon corners, or the points of a line (drawn as joined segments).
  std::vector<engine::Vec2> points;
  /// Centre of a rect, circle or ring.
  engine::Vec2 center;
  /// Width and height of a rect.
  engine::Vec2 size{1.0f, 1.0f};
  /// Turn of a rect, degrees anticlockwise.
  float angle = 0.0f;
  /// Radius of a circle or ring.
  float radius = 0.5f;
  /// Thickness of a ring or line.
  float width = 0.1f;
  Color color;
  int repeat = 1;
  engine::Vec2 step;
};

}  // namespace render
