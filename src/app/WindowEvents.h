#pragma once

#include <SDL.h>

#include "platform/engine/Engine.h"

namespace app {

/// Turns SDL events into the engine's input and app-state notifications:
/// arrow keys and space to keys, mouse and fingers to pointers in canvas
/// pixels, minimise/restore to pause, focus changes to focus.
class WindowEvents {
 public:
  explicit WindowEvents(engine::Engine& engine) : engine_(engine) {}
  /// Handles every pending event; false once the window is closed.
  bool Pump();

 private:
  void OnKey(const SDL_KeyboardEvent& e, bool down);
  void OnWindow(const SDL_WindowEvent& e);
  void Pointer(int id, engine::PointerEvent::Phase phase, float x, float y);
  engine::Engine& engine_;
  bool mouseDown_ = false;
};

}  // namespace app
