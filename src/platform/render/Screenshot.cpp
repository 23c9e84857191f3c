#include "platform/render/Screenshot.h"

#include <SDL_image.h>

#include "platform/engine/Log.h"

namespace render {

bool SavePng(SDL_Renderer* sdl, const std::string& path) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  bool ok =
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ABGR8888, s->pixels, s->pitch) == 0 &&
      IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) engine::Log::Errorf("Screenshot '{}' could not be written: {}", path, SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace render
