#pragma once

#include <SDL.h>

#include "platform/render/Renderer.h"

namespace ui {

/// Narrows the renderer's clip to `canvasRect` (intersected with the clip
/// already set) for the scope's life, then puts the previous clip back.
class ClipScope {
 public:
  ClipScope(render::Renderer& r, const render::Rect& canvasRect);
  ~ClipScope();
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  /// False when nothing of the rectangle remains visible.
  bool visible() const { return visible_; }

 private:
  render::Renderer& r_;
  bool hadClip_ = false;
  SDL_Rect previous_{};
  bool visible_ = true;
};

}  // namespace ui
