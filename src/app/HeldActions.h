#pragma once

#include <array>
#include <functional>
#include <set>

#include "app/PlayerAction.h"
#include "platform/engine/Input.h"

namespace app {

/// Which inputs hold each action: a key, a controller button and the stick
/// may hold the same action, and it is released only when none holds it.
class HeldActions {
 public:
  using PressHandler = std::function<void(PlayerAction)>;
  /// `pressed` is told each time an action goes from released to held, so a
  /// second input joining one already held is no new press.
  explicit HeldActions(engine::Input& input, PressHandler pressed = {})
      : input_(input), pressed_(std::move(pressed)) {}
  /// `source` names one physical input (a key code, a button, the stick).
  void Set(PlayerAction action, long source, bool down);
  /// Releases everything one device holds (a controller unplugged).
  void ReleaseAll(long firstSource, long lastSource);

 private:
  void Apply(PlayerAction action);
  engine::Input& input_;
  PressHandler pressed_;
  std::array<std::set<long>, static_cast<size_t>(PlayerAction::Count)> holders_;
};

}  // namespace app
