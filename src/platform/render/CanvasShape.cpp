#include "platform/render/CanvasShape.h"

#include <algorithm>
#include <cmath>

namespace render {

bool CanvasShape::FitTo(int pixelsW, int pixelsH) {
  if (pixelsW <= 0 || pixelsH <= 0) return false;
  // At least 540×960 shows, and the side the screen has more of grows.
  double scale =
      std::min(pixelsW / static_cast<double>(kShortSide), pixelsH / static_cast<double>(kLongSide));
  int w = std::clamp(static_cast<int>(std::lround(pixelsW / scale)), kShortSide, kLongest);
  int h = std::clamp(static_cast<int>(std::lround(pixelsH / scale)), kLongSide, kLongest);
  if (w == width_ && h == height_) return false;
  width_ = w;
  height_ = h;
  return true;
}

}  // namespace render
