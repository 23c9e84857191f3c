/*
 * Keeps a set of holders per action and drives the engine's key state from whether that set is
 * empty. Set and ReleaseAll change the sets, then call Apply, which alone writes to the input.
 */
#include "app/HeldActions.h"

namespace app {

void HeldActions::Set(PlayerAction action, long source, bool down) {
  auto& holders = holders_[static_cast<size_t>(action)];
  bool wasHeld = !holders.empty();
  if (down) {
    holders.insert(source);
  } else {
    holders.erase(source);
  }
  Apply(action);
  // Runs after Apply, so the handler already finds the key down.
  if (down && !wasHeld && pressed_) pressed_(action);
}

void HeldActions::ReleaseAll(long firstSource, long lastSource) {
  for (PlayerAction action : kPlayerActions) {
    auto& holders = holders_[static_cast<size_t>(action)];
    // Both ends are included: with 10 and 20, sources 10 and 20 are released too.
    holders.erase(holders.lower_bound(firstSource), holders.upper_bound(lastSource));
    Apply(action);
  }
}

void HeldActions::Apply(PlayerAction action) {
  input_.SetKey(KeyOf(action), !holders_[static_cast<size_t>(action)].empty());
}

}  // namespace app
