/*
 * Passes the scene's start on to the ads manager, if any.
 */
#include "ads/AdsGameScene.h"

#include "ads/AdsManager.h"

void AdsGameScene::Start() {
  if (AdsManager::Instance) AdsManager::Instance->OnGameSceneStarted();
}
