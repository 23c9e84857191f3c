#pragma once

#include <SDL.h>

#include <map>

#include "app/HeldActions.h"

namespace app {

/// Game controllers, plugged in and out while the game runs: the d-pad or the
/// left stick drives, A jumps, Start pauses and B goes back.
class ControllerInput {
 public:
  ControllerInput(HeldActions& held, engine::Input& input) : held_(held), input_(input) {}
  ~ControllerInput();
  ControllerInput(const ControllerInput&) = delete;
  ControllerInput& operator=(const ControllerInput&) = delete;

  /// Handles a controller event; false for any other event.
  bool Handle(const SDL_Event& e);

  /// How far the stick must lean before it drives (of its full range).
  static constexpr float kStickDeadZone = 0.35f;

 private:
  void Button(SDL_JoystickID id, Uint8 button, bool down);
  void Stick(SDL_JoystickID id, Sint16 value);
  /// Keys are sources by their (positive) key code; controller inputs below 0.
  static long Source(SDL_JoystickID id, int input) { return -(id * 100L + input + 1); }

  HeldActions& held_;
  engine::Input& input_;
  std::map<SDL_JoystickID, SDL_GameController*> open_;
};

}  // namespace app
