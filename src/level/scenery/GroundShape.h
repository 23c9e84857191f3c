#pragma once

#include <span>
#include <vector>

#include "platform/engine/Vec2.h"

/// A piece of the ground surface: an edge of the shape whose outside faces
/// up, so it gets the lip (grass, stone, ...), `a` left of `b`.
struct GroundSurface {
  engine::Vec2 a, b;
  /// How far below this edge the shape still reaches (for shading that must
  /// not hang out of a thin block).
  float depth = 0;
};

/// The drawn form of a ground collider, in world units: the fill polygon
/// and its surface edges. The collider keeps the authored shape; the drawn
/// fill of a shape that stands on the level's bottom reaches on down, so no
/// view ever sees beneath the earth.
class GroundShape {
 public:
  /// How far a rooted shape's fill reaches below the level's bottom.
  static constexpr float kRootDepth = 400.0f;

  /// `points` of a polygon (`closed`) or a line, in world units. A closed
  /// shape that is `rooted` in the earth has its lowest corners lowered by
  /// `kRootDepth`.
  GroundShape(std::span<const engine::Vec2> points, bool closed, bool rooted);

  /// The drawn outline; empty for a line.
  const std::vector<engine::Vec2>& fill() const { return fill_; }
  const std::vector<GroundSurface>& surfaces() const { return surfaces_; }
  bool rooted() const { return rooted_; }
  bool Contains(engine::Vec2 p) const;
  /// Lowest and highest y of the authored shape.
  float bottom() const { return bottom_; }
  float top() const { return top_; }
  float left() const { return left_; }
  float right() const { return right_; }

 private:
  void FindSurfaces(std::span<const engine::Vec2> points, bool closed);

  std::vector<engine::Vec2> fill_;
  std::vector<GroundSurface> surfaces_;
  bool rooted_ = false;
  float bottom_ = 0, top_ = 0, left_ = 0, right_ = 0;
};
