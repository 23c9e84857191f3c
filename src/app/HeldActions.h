#pragma once

#include <array>
#include <set>

#include "app/PlayerAction.h"
#include "platform/engine/Input.h"

namespace app {

/// Which inputs hold each action: a key, a controller button and the stick
/// may hold the same action, and it is released only when none holds it.
class HeldActions {
 public:
  explicit HeldActions(engine::Input& input) : input_(input) {}
  /// `source` names one physical input (a key code, a button, the stick).
  void Set(PlayerAction action, long source, bool down);
  /// Releases everything one device holds (a controller unplugged).
  void ReleaseAll(long firstSource, long lastSource);

 private:
  void Apply(PlayerAction action);
  engine::Input& input_;
  std::array<std::set<long>, static_cast<size_t>(PlayerAction::Count)> holders_;
};

}  // namespace app
