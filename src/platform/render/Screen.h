#pragma once

#include "platform/render/Renderer.h"

namespace render {

/// The device screen in pixels. On the desktop it is the canvas; a test may
/// set a phone's size to check layouts computed from it.
struct Screen {
  static inline int width = Renderer::kWidth;
  static inline int height = Renderer::kHeight;
};

}  // namespace render
