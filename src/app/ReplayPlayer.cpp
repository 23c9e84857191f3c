/*
 * Counts physics steps in FixedUpdate, then sets keys in LateUpdate while the rider is active.
 */
#include "app/ReplayPlayer.h"

#include "platform/engine/Engine.h"

namespace app {

void ReplayPlayer::FixedUpdate() {
  feed_.CountStep();
}

void ReplayPlayer::LateUpdate() {
  if (ActiveRider::IsActive()) feed_.Hold(replay, gameObject().engine()->input());
}

}  // namespace app
