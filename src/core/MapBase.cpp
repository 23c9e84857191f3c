/*
 * Gives a map's start position, records its pass in the progress record and has the map controller
 * drop its pointer when the map is destroyed.
 */
#include "core/MapBase.h"

#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"

void MapBase::Describe(content::TypeBuilder<MapBase>& t) {
  t.Field("SpawnPos", &MapBase::SpawnPos)
      .Field("Index", &MapBase::Index)
      .Field("theme", &MapBase::theme)
      .Field("chapter", &MapBase::chapter)
      .Field("setPiece", &MapBase::setPiece)
      .Field("madeWith", &MapBase::madeWith);
}

engine::Vec2 MapBase::GetPosSpawn() const {
  return SpawnPos ? SpawnPos->position() : transform().position();
}

void MapBase::SetCompleted() {
  if (GamePlay::Instance && GamePlay::Instance->IsWatching) return;
  // The map at list position 3 has Index 2 and records 3.
  if (DataManager::Instance) DataManager::Instance->SaveData.SetPassMap(Index + 1);
}

void MapBase::OnDestroy() {
  // Keeps czMap from dangling when something other than the controller destroys the map.
  if (MapController::Instance) MapController::Instance->Forget(this);
}
