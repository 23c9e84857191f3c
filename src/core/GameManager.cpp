#include "core/GameManager.h"

#include "platform/content/Register.h"

GameManager* GameManager::Instance = nullptr;

const content::ComponentType& GameManager::kType = content::Register<GameManager>("GameManager");

void GameManager::Awake() {
  Instance = this;
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
