/*
 * Maps keys to player actions and carries that map to and from JSON in the save store. Load starts
 * from the defaults and lets FromJson replace the lists it can read, while Bind changes the map
 * and writes it back at once. ActionOf searches the other way, from key to action, and also
 * settles which default keys Back may keep when a record lacks it.
 */
#include "app/KeyBindings.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"

namespace app {
namespace {

constexpr size_t kMaxKeysPerAction = 4;

std::optional<std::vector<SDL_Keycode>> KeysFrom(const nlohmann::json& names) {
  // A list is taken whole or not at all: one entry that is no string or no known key name rejects
  // the others with it, and so does an empty list or one of five names.
  if (!names.is_array() || names.empty() || names.size() > kMaxKeysPerAction) return std::nullopt;
  std::vector<SDL_Keycode> keys;
  for (const nlohmann::json& name : names) {
    if (!name.is_string()) return std::nullopt;
    SDL_Keycode key = SDL_GetKeyFromName(name.get_ref<const std::string&>().c_str());
    if (key == SDLK_UNKNOWN) return std::nullopt;
    keys.push_back(key);
  }
  return keys;
}

}  // namespace

KeyBindings KeyBindings::Defaults() {
  KeyBindings b;
  b.keys_[static_cast<size_t>(PlayerAction::Left)] = {SDLK_LEFT, SDLK_a};
  b.keys_[static_cast<size_t>(PlayerAction::Right)] = {SDLK_RIGHT, SDLK_d};
  b.keys_[static_cast<size_t>(PlayerAction::Jump)] = {SDLK_SPACE, SDLK_w};
  b.keys_[static_cast<size_t>(PlayerAction::Pause)] = {SDLK_ESCAPE};
  // SDL reports a phone's back key as AC Back.
  b.keys_[static_cast<size_t>(PlayerAction::Back)] = {SDLK_BACKSPACE, SDLK_AC_BACK};
  return b;
}

KeyBindings KeyBindings::FromJson(const nlohmann::json& record, const KeyBindings& fallback,
                                  std::vector<std::string>& problems) {
  // Starting from a copy of the fallback means a failed action needs no repair. A record that is
  // no object names all the actions in `problems` and returns the fallback unchanged.
  KeyBindings b = fallback;
  for (PlayerAction action : kPlayerActions) {
    std::string name(NameOf(action));
    auto it = record.is_object() ? record.find(name) : record.end();
    if (it == record.end() && action == PlayerAction::Back && record.is_object()) {
      // The check looks at the keys `b` holds at this point of the loop, so the saved keys it
      // should respect must have been read before Back's turn.
      b.KeepFreeKeysOf(action);
      continue;
    }
    auto keys = it != record.end() ? KeysFrom(*it) : std::nullopt;
    if (keys) {
      b.keys_[static_cast<size_t>(action)] = *keys;
    } else {
      problems.push_back(name);
    }
  }
  return b;
}

// Bindings saved before Back existed lack it: it keeps those of its default
// keys the player has not given to another action.
void KeyBindings::KeepFreeKeysOf(PlayerAction action) {
  auto& own = keys_[static_cast<size_t>(action)];
  std::erase_if(own, [&](SDL_Keycode key) {
    std::optional<PlayerAction> holder = ActionOf(key);
    return holder && *holder != action;
  });
}

KeyBindings KeyBindings::Load() {
  std::optional<nlohmann::json> record = store::SaveStore::Current().GetRecord(kSaveKey);
  if (!record) return Defaults();
  std::vector<std::string> problems;
  KeyBindings b = FromJson(*record, Defaults(), problems);
  for (const std::string& action : problems)
    engine::Log::Warning("Saved key bindings: " + action + " unreadable, its default keys kept");
  return b;
}

nlohmann::json KeyBindings::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (PlayerAction action : kPlayerActions) {
    nlohmann::json names = nlohmann::json::array();
    for (SDL_Keycode key : KeysOf(action)) names.push_back(SDL_GetKeyName(key));
    out[std::string(NameOf(action))] = names;
  }
  return out;
}

void KeyBindings::Bind(PlayerAction action, SDL_Keycode key) {
  // This is a copy because the loop below edits the same lists. If Jump has Space and W, Pause has
  // Escape, and Jump is bound to Escape, `given` is Space and W: Pause loses its only key and
  // takes both, and Jump ends with Escape alone.
  std::vector<SDL_Keycode> given = keys_[static_cast<size_t>(action)];
  std::erase(given, key);
  for (auto& keys : keys_) {
    if (std::erase(keys, key) == 0 || !keys.empty()) continue;
    // The action gave up its only key: it takes the keys `action` leaves, so
    // no action is left that no key reaches.
    keys = given;
  }
  // Set after the loop, which also strips `key` from the action's own list.
  keys_[static_cast<size_t>(action)] = {key};
  store::SaveStore::Current().SetRecord(kSaveKey, ToJson());
}

std::optional<PlayerAction> KeyBindings::ActionOf(SDL_Keycode key) const {
  for (PlayerAction action : kPlayerActions) {
    const auto& keys = KeysOf(action);
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return action;
  }
  return std::nullopt;
}

}  // namespace app
