/*
 * Places a collider's points and radii in its body's frame.
 */
#include "platform/physics/ShapeFrame.h"

#include <algorithm>
#include <cmath>

namespace physics {

ShapeFrame::ShapeFrame(engine::Vec2 origin, float degrees, engine::Vec2 scale, engine::Vec2 offset)
    : origin_(origin), degrees_(degrees), scale_(scale), offset_(offset) {}

engine::Vec2 ShapeFrame::Map(engine::Vec2 local) const {
  // The offset is added before scaling, so the scale stretches it too: an offset of 1 under scale
  // 2 moves the point by 2.
  engine::Vec2 p = local + offset_;
  return origin_ + engine::Vec2{p.x * scale_.x, p.y * scale_.y}.Rotated(degrees_);
}

float ShapeFrame::MapRadius(float radius) const {
  // The absolute values keep the radius positive under a mirroring (negative) scale.
  return radius * std::max(std::fabs(scale_.x), std::fabs(scale_.y));
}

}  // namespace physics
