#pragma once

#include <string>
#include <vector>

#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"

namespace anim {

/// A colour as authored: a literal, or a name looked up in the skins' colour
/// tables when the skin is applied (so one rig dresses in many palettes).
struct ColorRef {
  render::Color value;
  std::string name;
  bool set = false;
};

/// A shape drawn on a bone, in the bone's local units.
struct Attachment {
  enum class Kind { Box, Circle, Polygon, Capsule, Lines };
  Kind kind = Kind::Box;
  engine::Vec2 offset;
  float rotation = 0.0f;   // degrees, counter-clockwise (boxes)
  float width = 0.0f;      // boxes
  float height = 0.0f;     // boxes
  float radius = 0.0f;     // circles and capsules
  float thickness = 0.0f;  // lines and outlines, in world units
  /// Polygon corners; capsule ends (two points); line segment ends in pairs.
  std::vector<engine::Vec2> points;
  ColorRef fill;
  ColorRef outline;
};

}  // namespace anim
