/*
 * Turns a replay's entries into held keys, using the rider's step count as the position.
 */
#include "app/ReplayFeed.h"

#include "platform/engine/Input.h"

namespace app {

void ReplayFeed::Hold(const Replay& replay, engine::Input& input) const {
  long next = rider_.steps();
  ReplayKeys keys = replay.KeysAt(next);
  input.SetKey(engine::Key::Left, keys.left);
  input.SetKey(engine::Key::Right, keys.right);
  // A jump recorded on step 120 presses Space once steps() is 121.
  input.SetKey(engine::Key::Space, next > 0 && replay.KeysAt(next - 1).jump);
}

void ReplayFeed::LetGo(engine::Input& input) {
  for (engine::Key k : {engine::Key::Left, engine::Key::Right, engine::Key::Space})
    input.SetKey(k, false);
}

}  // namespace app
