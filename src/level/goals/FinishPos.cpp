#include "level/goals/FinishPos.h"

#include "core/GamePlay.h"
#include "core/MapBase.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/physics/Collider2D.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "uistate/Screens.h"

void FinishPos::Describe(content::TypeBuilder<FinishPos>& t) {
  t.Field("map", &FinishPos::map).Field("isEnded", &FinishPos::isEnded);
}

void FinishPos::Awake() {
  // A map object cannot name the map's own root, so an unset map is the one
  // this finish stands in.
  if (!map) map = gameObject().GetComponentInParent<MapBase>();
}

void FinishPos::OnTriggerEnter2D(physics::Collider2D& other) {
  if (isEnded || !other.gameObject().GetComponent<Movement>()) return;
  isEnded = true;
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  if (rider && rider->IsDie()) return;
  engine::Routines::Run(SetWin(map), "FinishPos.SetWin");
}

engine::Routine FinishPos::SetWin(MapBase* map) {
  ActionWin.Raise();
  GamePlay::Instance->IsPlaying = false;
  // The result screen decides on first-completion coins before the map is
  // recorded as passed.
  Screens::Current->Call("PanelWinLose", "SetWin");
  map->SetCompleted();
  Screens::Current->Call("PanelGamePlay", "DeActiveAction");
  co_await engine::WaitForSecondsRealtime(1.0);
  // The screens outlive any map; only leaving the game scene takes them away.
  if (Screens::Current) Screens::Current->ShowByName("PanelWinLose", {});
}
