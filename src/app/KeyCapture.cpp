/*
 * Shows an action's keys as text and rebinds an action to the next key pressed. Listen arms it,
 * Take binds the key, disarms and then calls back, and StopListening disarms without a call.
 */
#include "app/KeyCapture.h"

#include <SDL_keyboard.h>
#include "platform/content/Strings.h"

namespace app {

KeyCapture::KeyCapture(KeyBindings& bindings) : bindings_(bindings) {
  Current.Set(this, life_.Watch());
}

std::string KeyCapture::KeysOf(const std::string& action) const {
  std::optional<PlayerAction> a = ActionNamed(action);
  if (!a) return {};
  std::string text;
  for (SDL_Keycode key : bindings_.KeysOf(*a)) {
    if (!text.empty()) text += "/";
    std::string name = SDL_GetKeyName(key);
    // Arrows and the wide keys read shorter in the player's language.
    text += content::Strings::Find("keyname." + name).value_or(name);
  }
  return text;
}

void KeyCapture::Listen(const std::string& action, std::function<void()> done) {
  waiting_ = ActionNamed(action);
  done_ = waiting_ ? std::move(done) : nullptr;
}

void KeyCapture::StopListening() {
  waiting_.reset();
  done_ = nullptr;
}

bool KeyCapture::Take(SDL_Keycode key) {
  if (!waiting_ || key == SDLK_UNKNOWN) return false;
  bindings_.Bind(*waiting_, key);
  // Moved out before StopListening clears it, and called last, so the callback sees the new
  // binding and may call Listen again without being wiped.
  std::function<void()> done = std::move(done_);
  StopListening();
  if (done) done();
  return true;
}

}  // namespace app
