/*
 * Points the shared instance at whichever manager woke last; destroying an older one leaves it.
 */
#include "core/GameManager.h"

GameManager* GameManager::Instance = nullptr;

void GameManager::Awake() {
  Instance = this;
}

void GameManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
