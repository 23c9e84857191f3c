#pragma once

#include <SDL.h>

#include "platform/engine/Engine.h"

namespace app {

/// Turns SDL events into the engine's input and app-state notifications:
/// arrow keys and space to keys, mouse and fingers to pointers in canvas
/// pixels, focus changes to focus, leaving the window (minimised or
/// unfocused) to pause and coming back to resume.
class WindowEvents {
 public:
  explicit WindowEvents(engine::Engine& engine) : engine_(engine) {}
  /// Handles every pending event; false once the window is closed.
  bool Pump();

 private:
  void OnKey(const SDL_KeyboardEvent& e, bool down);
  void OnWindow(const SDL_WindowEvent& e);
  void SetPaused(bool paused);
  void Pointer(int id, engine::PointerEvent::Phase phase, float x, float y);
  engine::Engine& engine_;
  bool mouseDown_ = false;
  bool paused_ = false;
};

}  // namespace app
