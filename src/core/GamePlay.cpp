#include "core/GamePlay.h"

#include "core/CharacterManager.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "platform/content/Register.h"
#include "platform/store/SaveStore.h"
#include "services/AnalyticsManager.h"

GamePlay* GamePlay::Instance = nullptr;

const content::ComponentType& GamePlay::kType = content::Register<GamePlay>("GamePlay");

void GamePlay::Awake() {
  Instance = this;
}

void GamePlay::OnDestroy() {
  if (Instance == this) Instance = nullptr;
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
  if (services::AnalyticsManager::Instance)
    services::AnalyticsManager::Instance->LogLevelStartEvent(CzLevel + 1);
  IsPlaying = true;
}

void GamePlay::RePlayLevel() {
  CharacterManager::Instance->SpawnCharacter();
  MapController::Instance->ReLoadMap();
  PlayNow();
}

void GamePlay::NextLevel() {
  CharacterManager::Instance->SpawnCharacter();
  CzLevel = (CzLevel + 1) % MapController::Instance->CountMap();
  MapController::Instance->NextMap();
  PlayNow();
}

void GamePlay::SpawnLevelBouns() {
  CharacterManager::Instance->SpawnCharacter();
  MapController::Instance->SpawnMapBouns();
  PlayNow();
}

void GamePlay::DestroyMapAndChacrater() {
  CharacterManager::Instance->DestroyCzCharacter();
  MapController::Instance->DestroyCurrentMap();
}
