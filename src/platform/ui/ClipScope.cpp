/*
 * Converts a canvas rectangle to whole pixels, sets it as SDL's clip and restores the saved state
 * on destruction, so nested scopes must end in reverse order.
 */
#include "platform/ui/ClipScope.h"

#include <cmath>

namespace ui {

ClipScope::ClipScope(render::Renderer& r, const render::Rect& canvasRect) : r_(r) {
  SDL_Renderer* sdl = r.sdl();
  hadClip_ = SDL_RenderIsClipEnabled(sdl) == SDL_TRUE;
  if (hadClip_) SDL_RenderGetClipRect(sdl, &previous_);
  // Rounded outwards so that partly covered pixels stay in: x 10.4 and w 20.2 give 10 to 31, a
  // width of 21.
  int x0 = static_cast<int>(std::floor(canvasRect.x));
  int y0 = static_cast<int>(std::floor(canvasRect.y));
  SDL_Rect want{x0, y0, static_cast<int>(std::ceil(canvasRect.x + canvasRect.w)) - x0,
                static_cast<int>(std::ceil(canvasRect.y + canvasRect.h)) - y0};
  SDL_Rect clip = want;
  if (hadClip_) visible_ = SDL_IntersectRect(&previous_, &want, &clip) == SDL_TRUE;
  if (clip.w <= 0 || clip.h <= 0) visible_ = false;
  // An empty clip rectangle would mean "no clip" to SDL: keep a 1-pixel one.
  if (!visible_) clip = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(sdl, &clip);
}

ClipScope::~ClipScope() {
  SDL_RenderSetClipRect(r_.sdl(), hadClip_ ? &previous_ : nullptr);
}

}  // namespace ui
