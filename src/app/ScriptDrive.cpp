#include "app/ScriptDrive.h"

#include "core/GamePlay.h"
#include "platform/engine/Engine.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

namespace app {
namespace {
engine::GameObject* CurrentRiderObject() {
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  return rider ? &rider->gameObject() : nullptr;
}
}  // namespace

bool ScriptDrive::SameRider() const {
  return driven_ && driven_.get() == CurrentRiderObject();
}

// A run that has ended (its result pending or shown) is not driven: the drive
// waits for the next run's rider.
bool ScriptDrive::RunGoing() {
  return ActiveRider::IsActive() && GamePlay::Instance && GamePlay::Instance->IsPlaying;
}

void ScriptDrive::FixedUpdate() {
  if (!started_ && RunGoing()) {
    started_ = true;
    driven_ = engine::ObjectRef(CurrentRiderObject());
  }
  if (!started_) return;
  if (!SameRider()) return Stop();
  rider_.CountStep();
}

void ScriptDrive::LateUpdate() {
  if (!started_ || !SameRider() || !ActiveRider::IsActive()) return;
  long next = rider_.steps();
  ReplayKeys keys = replay.KeysAt(next);
  engine::Input& input = gameObject().engine()->input();
  input.SetKey(engine::Key::Left, keys.left);
  input.SetKey(engine::Key::Right, keys.right);
  input.SetKey(engine::Key::Space, next > 0 && replay.KeysAt(next - 1).jump);
}

void ScriptDrive::Stop() {
  gameObject().engine()->Destroy(&gameObject());
}

void ScriptDrive::OnDestroy() {
  engine::Input& input = gameObject().engine()->input();
  for (engine::Key k : {engine::Key::Left, engine::Key::Right, engine::Key::Space})
    input.SetKey(k, false);
}

}  // namespace app
