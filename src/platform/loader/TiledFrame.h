#pragma once

#include "platform/engine/Vec2.h"

namespace content {

/// The one place where Tiled's pixels become world units: Tiled has y down
/// from the map's top edge and rotation in degrees clockwise; the world has
/// y up from the map's bottom edge, degrees counter-clockwise, and
/// `pixelsPerUnit` pixels per unit.
class TiledFrame {
 public:
  TiledFrame(float pixelsPerUnit, float mapHeightPixels);

  /// A map pixel position as a world position.
  engine::Vec2 Point(engine::Vec2 pixels) const;
  /// A pixel offset (a polygon vertex, half a size) as a world vector.
  engine::Vec2 Offset(engine::Vec2 pixels) const;
  /// A pixel length in world units.
  float Length(float pixels) const { return pixels / pixelsPerUnit_; }
  /// A clockwise Tiled rotation as a world rotation.
  static float Rotation(float clockwiseDegrees) { return -clockwiseDegrees; }

 private:
  float pixelsPerUnit_;
  float mapHeightPixels_;
};

}  // namespace content
