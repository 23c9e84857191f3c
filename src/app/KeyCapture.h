#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "app/KeyBindings.h"
#include "platform/engine/Lifetime.h"
#include "ui/KeyRemap.h"

namespace app {

/// Answers the settings screen's keys row over `bindings` while it lives
/// (it is `KeyRemap::Current` from construction to destruction).
class KeyCapture final : public KeyRemap {
 public:
  explicit KeyCapture(KeyBindings& bindings);
  KeyCapture(const KeyCapture&) = delete;
  KeyCapture& operator=(const KeyCapture&) = delete;

  std::string KeysOf(const std::string& action) const override;
  void Listen(const std::string& action, std::function<void()> done) override;
  void StopListening() override;
  bool listening() const override { return waiting_.has_value(); }

  /// While listening, binds `key` to the waiting action and takes the press
  /// (true), so it does not also act; otherwise false.
  bool Take(SDL_Keycode key);

 private:
  KeyBindings& bindings_;
  std::optional<PlayerAction> waiting_;
  std::function<void()> done_;
  engine::Lifetime life_;
};

}  // namespace app
