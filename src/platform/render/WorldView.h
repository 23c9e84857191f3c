#pragma once

#include "platform/engine/Vec2.h"
#include "platform/render/CanvasShape.h"

namespace render {

/// Maps world units (y up) to canvas pixels (y down) around a centre point.
/// The camera rig sets it every frame.
struct WorldView {
  engine::Vec2 center{};
  float pixelsPerUnit = 10.0f;
  int width = CanvasShape::width();
  int height = CanvasShape::height();

  engine::Vec2 ToScreen(engine::Vec2 world) const {
    return {(world.x - center.x) * pixelsPerUnit + static_cast<float>(width) * 0.5f,
            (center.y - world.y) * pixelsPerUnit + static_cast<float>(height) * 0.5f};
  }
  engine::Vec2 ToWorld(engine::Vec2 screen) const {
    return {(screen.x - static_cast<float>(width) * 0.5f) / pixelsPerUnit + center.x,
            center.y - (screen.y - static_cast<float>(height) * 0.5f) / pixelsPerUnit};
  }
};

}  // namespace render
