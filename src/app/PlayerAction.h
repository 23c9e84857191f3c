#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/engine/Input.h"

namespace app {

/// What a key, a controller button or the stick can do in the game.
/// Back leaves the top-most screen (a phone's back key).
enum class PlayerAction { Left, Right, Jump, Pause, Back, Count };

inline constexpr std::array<PlayerAction, 5> kPlayerActions = {
    PlayerAction::Left, PlayerAction::Right, PlayerAction::Jump, PlayerAction::Pause,
    PlayerAction::Back};

/// The engine key an action holds (the rider and the screens read keys).
engine::Key KeyOf(PlayerAction action);
/// "Left", "Right", "Jump", "Pause", "Back".
std::string_view NameOf(PlayerAction action);
std::optional<PlayerAction> ActionNamed(std::string_view name);

}  // namespace app
