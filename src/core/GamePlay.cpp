/*
 * Runs the level loop: the entry points that change the map ask the spawner for a new rider, then
 * the map controller for a map, and then start the run. They use both without a null check, so a
 * spawner and a map controller must be in place first. The tutorial flags live in the save store,
 * not in this object.
 */
#include "core/GamePlay.h"

#include "core/CharacterSpawner.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "platform/store/SaveStore.h"

void GamePlay::Awake() {
  Instance.Set(this);
}

bool GamePlay::IsTutorial() const {
  return store::SaveStore::Current().Get(SaveKeys::IsTutorial);
}

void GamePlay::IsTutorial(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsTutorial, value);
}

bool GamePlay::IsTutShop() const {
  return store::SaveStore::Current().Get(SaveKeys::IsTutShop);
}

void GamePlay::IsTutShop(bool value) {
  store::SaveStore::Current().Set(SaveKeys::IsTutShop, value);
}

void GamePlay::PlayNow() {
  LevelStarted.Raise(CzLevel + 1);
  IsPlaying = true;
}

void GamePlay::RePlayLevel() {
  CharacterSpawner::Current->SpawnCharacter();
  MapController::Instance->ReLoadMap();
  PlayNow();
}

void GamePlay::WatchLevel() {
  CharacterSpawner::Current->SpawnCharacter();
  MapController::Instance->ReLoadMap();
  // Makes MapBase::SetCompleted skip recording the pass. PlayNow is not used here because it would
  // raise LevelStarted.
  IsWatching = true;
  IsPlaying = true;
}

void GamePlay::EndWatch() {
  IsWatching = false;
  IsPlaying = false;
}

void GamePlay::NextLevel() {
  CharacterSpawner::Current->SpawnCharacter();
  // Wraps after the last map: with 10 maps, 9 becomes 0. NextMap advances its own czIndexMap
  // separately.
  CzLevel = (CzLevel + 1) % MapController::Instance->CountMap();
  MapController::Instance->NextMap();
  PlayNow();
}

void GamePlay::SpawnLevelBouns() {
  CharacterSpawner::Current->SpawnCharacter();
  MapController::Instance->SpawnMapBouns();
  // CzLevel is unchanged, so the start is announced with the normal level's number.
  PlayNow();
}

void GamePlay::DestroyMapAndChacrater() {
  CharacterSpawner::Current->DestroyCzCharacter();
  MapController::Instance->DestroyCurrentMap();
}
