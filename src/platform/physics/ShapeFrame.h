#pragma once

#include "platform/engine/Vec2.h"

namespace physics {

/// Maps a collider's local points into the frame of the Box2D body that
/// carries it: scale, then the collider's offset, then its pose relative to
/// the body.
class ShapeFrame {
 public:
  ShapeFrame(engine::Vec2 origin, float degrees, engine::Vec2 scale, engine::Vec2 offset);
  /// A collider-local point in body coordinates.
  engine::Vec2 Map(engine::Vec2 local) const;
  /// A collider-local radius in body units (the larger scale axis).
  float MapRadius(float radius) const;
  /// Scale after mapping, for sizes along the collider's own axes.
  engine::Vec2 scale() const { return scale_; }
  /// Rotation of the collider's axes in the body frame, in degrees.
  float degrees() const { return degrees_; }

  bool operator==(const ShapeFrame&) const = default;

 private:
  engine::Vec2 origin_;
  float degrees_;
  engine::Vec2 scale_;
  engine::Vec2 offset_;
};

}  // namespace physics
