#include "level/scenery/LevelCamera.h"

#include "core/AccessSettings.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "level/scenery/GroundView.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/GameObject.h"

void LevelCamera::OnEnable() {
  MapController::ActionSpawnNormalMap.Subscribe(this, [this] { Fit(); });
  MapController::ActionSpawnBounsMap.Subscribe(this, [this] { Fit(); });
  AccessSettings::Changed.Subscribe(this, [this] { FollowShakeSetting(); });
  Fit();
  FollowShakeSetting();
}

void LevelCamera::OnDisable() {
  MapController::ActionSpawnNormalMap.Unsubscribe(this);
  MapController::ActionSpawnBounsMap.Unsubscribe(this);
  AccessSettings::Changed.Unsubscribe(this);
}

void LevelCamera::FollowShakeSetting() {
  if (auto* rig = GetComponent<camera::CameraRig>())
    rig->SetShakeEnabled(AccessSettings::ScreenShake());
}

void LevelCamera::Fit() {
  auto* rig = GetComponent<camera::CameraRig>();
  const MapBase* map = MapController::Instance ? MapController::Instance->CzMap() : nullptr;
  if (!rig) return;
  std::optional<GroundExtent> ground = map ? GroundView::ExtentOf(map->gameObject()) : std::nullopt;
  if (!ground) return rig->SetBounds(std::nullopt);
  rig->SetBounds(camera::ViewBounds{ground->left, ground->right, ground->bottom});
}
