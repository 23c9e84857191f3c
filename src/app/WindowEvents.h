#pragma once

#include <SDL.h>

#include "app/ControllerInput.h"
#include "app/HeldActions.h"
#include "app/KeyBindings.h"
#include "app/KeyCapture.h"
#include "app/ScreenKeys.h"
#include "platform/engine/Engine.h"

namespace app {

/// Turns SDL events into the engine's input and app-state notifications:
/// bound keys and game controllers to the game's actions, mouse and fingers
/// to pointers in canvas pixels, focus changes to focus, leaving the window
/// (minimised or unfocused) to pause and coming back to resume. Each press of
/// pause or back also presses that action's screen button (`ScreenKeys`).
/// While the settings screen waits for a key to remap, the next key press
/// goes there.
class WindowEvents {
 public:
  WindowEvents(engine::Engine& engine, KeyBindings bindings)
      : engine_(engine),
        bindings_(std::move(bindings)),
        held_(engine.input(), [this](PlayerAction action) { ScreenKeys::Press(engine_, action); }),
        controllers_(held_, engine.input()),
        capture_(bindings_) {}
  /// Handles every pending event; false once the window is closed.
  bool Pump();
  /// Handles one event; false when it closes the window.
  bool Handle(const SDL_Event& e);
  KeyBindings& bindings() { return bindings_; }

 private:
  void OnKey(const SDL_KeyboardEvent& e, bool down);
  void OnWindow(const SDL_WindowEvent& e);
  void SetPaused(bool paused);
  void Pointer(int id, engine::PointerEvent::Phase phase, float x, float y);
  engine::Engine& engine_;
  KeyBindings bindings_;
  HeldActions held_;
  ControllerInput controllers_;
  // The settings screen's remap row takes the next key through this.
  KeyCapture capture_;
  bool mouseDown_ = false;
  bool paused_ = false;
};

}  // namespace app
