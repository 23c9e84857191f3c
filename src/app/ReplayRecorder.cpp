/*
 * Samples the direction keys on physics steps and marks jumps in LateUpdate, then closes, hashes
 * and saves the recording on quit.
 */
#include "app/ReplayRecorder.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldHash.h"

namespace app {

void ReplayRecorder::FixedUpdate() {
  long step = rider_.CountStep();
  if (step < 0) return;
  const engine::Input& input = gameObject().engine()->input();
  // Jump is passed as up: RecordJump marks it afterwards, and this call on the following step ends
  // it.
  replay.Record(step, {input.GetKey(engine::Key::Left), input.GetKey(engine::Key::Right), false});
}

void ReplayRecorder::LateUpdate() {
  const engine::Input& input = gameObject().engine()->input();
  if (!ActiveRider::IsActive() || rider_.steps() == 0 || !input.GetKeyDown(engine::Key::Space))
    return;
  // The count is one past the last recorded step.
  replay.RecordJump(rider_.steps() - 1);
}

void ReplayRecorder::OnApplicationQuit() {
  if (saved_) return;
  // Set before saving, so a second call writes nothing.
  saved_ = true;
  // The last entry's keys hold until the end; a closing empty entry ends them.
  replay.Record(rider_.steps(), {});
  replay.hash = physics::WorldHash(gameObject().engine()->System<physics::PhysicsWorld>().box2d());
  if (outcome) replay.seconds = outcome->Seconds();
  if (!replay.Save(path)) engine::Log::Errorf("The replay could not be written to {}", path);
}

}  // namespace app
