#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"

namespace app {

/// An SDL renderer that draws the engine's draw list: either a window or an
/// offscreen software surface (for screenshots; needs no video driver).
class Canvas {
 public:
  /// A software canvas of the canvas's shape, pixel-identical on every machine.
  static std::unique_ptr<Canvas> Offscreen();
  /// A resizable window, with vsync, whose shape the canvas takes.
  static std::unique_ptr<Canvas> Window(const std::string& title);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  /// Clears, draws every drawable of `engine`, and shows it in a window.
  void Render(engine::Engine& engine);
  bool SavePng(const std::string& path);
  SDL_Window* window() const { return window_; }
  render::Renderer& renderer() { return *renderer_; }

 private:
  Canvas() = default;
  void KeepFrameRate();
  /// Shapes the canvas as the window's drawable area is now.
  void FitToWindow();
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<render::Renderer> renderer_;
  bool vsync_ = false;
  std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace app
