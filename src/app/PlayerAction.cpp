/*
 * Maps a player action to its engine key and its name, and finds an action by comparing against
 * those same names, so both directions agree.
 */
#include "app/PlayerAction.h"

namespace app {

engine::Key KeyOf(PlayerAction action) {
  switch (action) {
    case PlayerAction::Left:
      return engine::Key::Left;
    case PlayerAction::Right:
      return engine::Key::Right;
    case PlayerAction::Jump:
      return engine::Key::Space;
    case PlayerAction::Back:
      return engine::Key::Back;
    // Pause has no case of its own and gets Escape here.
    default:
      return engine::Key::Escape;
  }
}

std::string_view NameOf(PlayerAction action) {
  switch (action) {
    case PlayerAction::Left:
      return "Left";
    case PlayerAction::Right:
      return "Right";
    case PlayerAction::Jump:
      return "Jump";
    case PlayerAction::Back:
      return "Back";
    default:
      return "Pause";
  }
}

std::optional<PlayerAction> ActionNamed(std::string_view name) {
  // The match is exact and case-sensitive: "Jump" is found, "jump" gives nullopt.
  for (PlayerAction a : kPlayerActions)
    if (NameOf(a) == name) return a;
  return std::nullopt;
}

}  // namespace app
