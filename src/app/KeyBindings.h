#pragma once

#include <SDL_keycode.h>

#include <array>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/PlayerAction.h"

namespace app {

/// The keyboard keys of each action, kept in the save store under
/// "KeyBindings" as {"Left":["Left","A"],...} with SDL's key names.
/// Defaults: arrows or A/D drive, space or W jumps, Escape pauses, Backspace
/// or a phone's back key goes back.
class KeyBindings {
 public:
  static constexpr const char* kSaveKey = "KeyBindings";

  static KeyBindings Defaults();
  /// The saved bindings; an action whose saved keys cannot be read keeps its
  /// defaults, with one warning naming it.
  static KeyBindings Load();
  /// Makes `key` the one key of `action` (taking it from any other action;
  /// one left without keys gets the keys `action` had) and saves the bindings.
  void Bind(PlayerAction action, SDL_Keycode key);
  /// The action `key` is bound to, if any.
  std::optional<PlayerAction> ActionOf(SDL_Keycode key) const;
  const std::vector<SDL_Keycode>& KeysOf(PlayerAction action) const {
    return keys_[static_cast<size_t>(action)];
  }

  nlohmann::json ToJson() const;
  /// Reads `record`; each action that is missing or unreadable keeps its
  /// keys from `fallback` and is named in `problems`, except Back, which
  /// records saved before it existed lack.
  static KeyBindings FromJson(const nlohmann::json& record, const KeyBindings& fallback,
                              std::vector<std::string>& problems);

 private:
  void KeepFreeKeysOf(PlayerAction action);
  std::array<std::vector<SDL_Keycode>, static_cast<size_t>(PlayerAction::Count)> keys_;
};

}  // namespace app
