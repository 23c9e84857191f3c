#include "app/Canvas.h"

#include <algorithm>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/render/CanvasShape.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screenshot.h"

namespace app {
namespace {
const render::Color kBackground = render::Color::Hex(0x9AD3F0);
}  // namespace

std::unique_ptr<Canvas> Canvas::Offscreen() {
  std::unique_ptr<Canvas> c(new Canvas());
  c->surface_ = SDL_CreateRGBSurfaceWithFormat(
      0, render::CanvasShape::width(), render::CanvasShape::height(), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!c->surface_) return nullptr;
  c->sdl_ = SDL_CreateSoftwareRenderer(c->surface_);
  if (!c->sdl_) return nullptr;
  c->renderer_ = std::make_unique<render::Renderer>(c->sdl_, render::DefaultFontPaths());
  return c;
}

std::unique_ptr<Canvas> Canvas::Window(const std::string& title) {
#ifndef __EMSCRIPTEN__
  // The canvas is small and the game draws it in software within its
  // budget; a GL renderer costs more to start (Mesa's driver, its LLVM: 90 MB
  // and a probe of the CPUs) than it saves. SDL_RENDER_DRIVER still chooses.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
#endif
  std::unique_ptr<Canvas> c(new Canvas());
  // Most desktop screens are shorter than 960 pixels: open at three quarters.
  // A page sizes its canvas itself, at the screen's pixel density.
  c->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       render::CanvasShape::width() * 3 / 4, render::CanvasShape::height() * 3 / 4,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!c->window_) {
    engine::Log::Errorf("The window could not be opened: {}", SDL_GetError());
    return nullptr;
  }
  c->sdl_ = SDL_CreateRenderer(c->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!c->sdl_) c->sdl_ = SDL_CreateRenderer(c->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!c->sdl_) {
    engine::Log::Errorf("No renderer for the window: {}", SDL_GetError());
    return nullptr;
  }
  c->FitToWindow();
  SDL_RendererInfo info{};
  c->vsync_ = SDL_GetRendererInfo(c->sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  c->renderer_ = std::make_unique<render::Renderer>(c->sdl_, render::DefaultFontPaths());
  return c;
}

Canvas::~Canvas() {
  // The Renderer was built on sdl_ and sdl_ draws to the surface or window, so each goes before
  // what it uses.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) SDL_DestroyWindow(window_);
}

void Canvas::FitToWindow() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) return;
  if (render::CanvasShape::FitTo(w, h))
    engine::Log::Debugf("canvas: {}x{} for a screen of {}x{}", render::CanvasShape::width(),
                        render::CanvasShape::height(), w, h);
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(sdl_, &lw, &lh);
  if (lw != render::CanvasShape::width() || lh != render::CanvasShape::height())
    SDL_RenderSetLogicalSize(sdl_, render::CanvasShape::width(), render::CanvasShape::height());
}

void Canvas::Render(engine::Engine& engine) {
  // The canvas takes the window's shape: resized, it lays out anew, unboxed.
  if (window_) FitToWindow();
  renderer_->Clear(kBackground);
  engine.System<render::DrawList>().DrawAll(*renderer_);
  if (!window_) return;
  SDL_RenderPresent(sdl_);
  if (!vsync_) KeepFrameRate();
}

void Canvas::KeepFrameRate() {
  // Without vsync (the software renderer) a frame waits out its sixtieth of
  // a second, as the display would hold it.
  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / 60;
  Clock::time_point now = Clock::now();
  if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
  nextFrame_ = std::max(now, nextFrame_) + kFrame;
}

bool Canvas::SavePng(const std::string& path) {
  return render::SavePng(sdl_, path);
}

}  // namespace app
