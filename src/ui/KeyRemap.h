#pragma once

#include <functional>
#include <string>
#include "platform/engine/InstanceSlot.h"

/// The keyboard remapping the settings screen offers, by action name ("Left",
/// "Right", "Jump", "Pause"); the app's front end answers. Null where no
/// keyboard bindings exist, and the settings screen then hides its keys row.
class KeyRemap {
 public:
  static inline engine::InstanceSlot<KeyRemap> Current;

  /// The keys of `action` as the player reads them ("Left/A").
  virtual std::string KeysOf(const std::string& action) const = 0;
  /// The next key pressed becomes `action`'s key and is saved; `done` runs
  /// then. A later call replaces the one waiting.
  virtual void Listen(const std::string& action, std::function<void()> done) = 0;
  virtual void StopListening() = 0;
  virtual bool listening() const = 0;

 protected:
  ~KeyRemap() = default;
};
