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
  if (!started_) return;
  if (!SameRider()) return Stop();
  feed_.CountStep();
}

// The drive starts after a frame's steps, as a replay's first keys are held
// before the rider's first step.
void ScriptDrive::LateUpdate() {
  if (!started_ && RunGoing()) {
    started_ = true;
    driven_ = engine::ObjectRef(CurrentRiderObject());
  }
  if (started_ && SameRider() && ActiveRider::IsActive())
    feed_.Hold(replay, gameObject().engine()->input());
}

void ScriptDrive::Stop() {
  gameObject().engine()->Destroy(&gameObject());
}

void ScriptDrive::OnDestroy() {
  ReplayFeed::LetGo(gameObject().engine()->input());
}

}  // namespace app
