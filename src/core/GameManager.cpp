/*
 * Makes the component reachable through the shared slot on waking.
 */
#include "core/GameManager.h"

void GameManager::Awake() {
  Instance.Set(this);
}
