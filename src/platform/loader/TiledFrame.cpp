/*
 * Converts Tiled pixels to world units, flipping y: with 32 pixels per unit and a 640-pixel-high
 * map, Point turns (64, 608) into (2, 1).
 */
#include "platform/loader/TiledFrame.h"

namespace content {

TiledFrame::TiledFrame(float pixelsPerUnit, float mapHeightPixels)
    : pixelsPerUnit_(pixelsPerUnit), mapHeightPixels_(mapHeightPixels) {}

engine::Vec2 TiledFrame::Point(engine::Vec2 px) const {
  return {px.x / pixelsPerUnit_, (mapHeightPixels_ - px.y) / pixelsPerUnit_};
}

engine::Vec2 TiledFrame::Offset(engine::Vec2 px) const {
  return {px.x / pixelsPerUnit_, -px.y / pixelsPerUnit_};
}

}  // namespace content
