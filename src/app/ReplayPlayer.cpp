/*
 * Counts physics steps and, once a frame's steps are done, sets the key states for the step to
 * come.
 */
#include "app/ReplayPlayer.h"

#include "platform/engine/Engine.h"

namespace app {

void ReplayPlayer::FixedUpdate() {
  rider_.CountStep();
}

void ReplayPlayer::LateUpdate() {
  if (!ActiveRider::IsActive()) return;
  long next = rider_.steps();
  ReplayKeys keys = replay.KeysAt(next);
  engine::Input& input = gameObject().engine()->input();
  input.SetKey(engine::Key::Left, keys.left);
  input.SetKey(engine::Key::Right, keys.right);
  // A jump recorded on step 10 presses space once 11 steps are counted; at 0 there is no earlier
  // step.
  input.SetKey(engine::Key::Space, next > 0 && replay.KeysAt(next - 1).jump);
}

}  // namespace app
