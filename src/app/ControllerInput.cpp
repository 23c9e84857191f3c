/*
 * Turns SDL controller events into held player actions. Handle opens and closes devices as they
 * come and go and passes buttons and the left stick on to held_, each under a source number made
 * from the controller's id and the input. The same events keep the controller-in-use flag of
 * input_ current.
 */
#include "app/ControllerInput.h"

#include <optional>

#include "platform/engine/Log.h"

namespace app {
namespace {

// The last of the 100 input numbers Source leaves each controller: the stick of id 0 is source
// -100 and button 0 of id 1 is -101, so they do not collide.
constexpr int kStickSource = 99;

std::optional<PlayerAction> ActionOfButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PlayerAction::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PlayerAction::Right;
    case SDL_CONTROLLER_BUTTON_A:
      return PlayerAction::Jump;
    case SDL_CONTROLLER_BUTTON_START:
      return PlayerAction::Pause;
    case SDL_CONTROLLER_BUTTON_B:
      return PlayerAction::Back;
    default:
      return std::nullopt;
  }
}

}  // namespace

ControllerInput::~ControllerInput() {
  for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

bool ControllerInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index, but the later events carry the instance id, so open_ is
      // keyed by that.
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        open_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
        engine::Log::Debugf("Game controller connected: {}", SDL_GameControllerName(c));
      }
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // The stick has this controller's lowest source and button 0 its highest: for id 2, -300 and
      // -201.
      held_.ReleaseAll(Source(e.cdevice.which, kStickSource), Source(e.cdevice.which, 0));
      if (auto it = open_.find(e.cdevice.which); it != open_.end()) {
        SDL_GameControllerClose(it->second);
        open_.erase(it);
      }
      // This can only keep the flag or clear it; it is cleared once no controller is open.
      input_.SetControllerInUse(!open_.empty() && input_.ControllerInUse());
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) Stick(e.caxis.which, e.caxis.value);
      return true;
    default:
      return false;
  }
}

void ControllerInput::Button(SDL_JoystickID id, Uint8 button, bool down) {
  std::optional<PlayerAction> action = ActionOfButton(button);
  if (!action) return;
  input_.SetControllerInUse(true);
  held_.Set(*action, Source(id, button), down);
}

void ControllerInput::Stick(SDL_JoystickID id, Sint16 value) {
  float lean = static_cast<float>(value) / 32767.0f;
  // With a dead zone of 0.35 the stick drives right from a value of 11469 on.
  bool left = lean < -kStickDeadZone;
  bool right = lean > kStickDeadZone;
  if (left || right) input_.SetControllerInUse(true);
  // Both directions are set on each event, so a stick swung from left to right also lets go of
  // left.
  held_.Set(PlayerAction::Left, Source(id, kStickSource), left);
  held_.Set(PlayerAction::Right, Source(id, kStickSource), right);
}

}  // namespace app
