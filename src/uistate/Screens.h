#pragma once

#include <functional>
#include <string>
#include "platform/engine/InstanceSlot.h"

/// What folders below the screens may ask of them, by screen class name; the
/// screens' `UIManager` answers. Null until the screens exist.
class Screens {
 public:
  static inline engine::InstanceSlot<Screens> Current;

  /// Opens the screen registered under `name`; `callBack` runs when it is open.
  virtual void ShowByName(const std::string& name, std::function<void()> callBack) = 0;
  /// Calls a named operation of the screen registered under `name`.
  virtual void Call(const std::string& name, const std::string& operation) = 0;

 protected:
  ~Screens() = default;
};
