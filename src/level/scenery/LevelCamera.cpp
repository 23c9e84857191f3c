/*
 * Supplies the camera rig on the same object with its limits and with what it has to frame. A
 * spawned map leads to Fit, a changed setting leads to FollowShakeSetting, and LateUpdate reports
 * the rider and the road every frame. Each of them looks the rig up anew and leaves things alone
 * when there is none.
 */
#include "level/scenery/LevelCamera.h"

#include "core/AccessSettings.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "level/scenery/GroundView.h"
#include "level/scenery/RoadAhead.h"
#include "platform/camera/CameraRig.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/JoinedBounds.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"

namespace {
// Probes of the road ahead a frame: enough to see a drop, cheap enough for every frame.
constexpr int kRoadProbes = 12;
// The camera sees the road a little farther and deeper than the player
// must, so a change of the road is eased in before it matters.
constexpr float kLookSeconds = kRoadSeconds + 0.6f;
constexpr float kLookDepth = kRoadDepth + 4;
}  // namespace

void LevelCamera::OnEnable() {
  MapController::ActionSpawnNormalMap.Subscribe(this, [this] { Fit(); });
  MapController::ActionSpawnBounsMap.Subscribe(this, [this] { Fit(); });
  AccessSettings::Changed.Subscribe(this, [this] { FollowShakeSetting(); });
  // Both are also run once directly, since a map may have been spawned or the setting changed
  // before these subscriptions existed.
  Fit();
  FollowShakeSetting();
}

void LevelCamera::OnDisable() {
  // The callbacks capture this object, so they must be gone before it is.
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
  // Without a map or any ground the limits are cleared, so the view is not held to the extent of
  // an earlier map.
  if (!ground) return rig->SetBounds(std::nullopt);
  rig->SetBounds(camera::ViewBounds{ground->left, ground->right, ground->bottom});
}

void LevelCamera::LateUpdate() {
  auto* rig = GetComponent<camera::CameraRig>();
  const CharacterManager* riders = CharacterManager::Instance;
  const ChacracterBase* rider = riders ? riders->CZCharacter() : nullptr;
  if (!rig) return;
  std::optional<engine::WorldBox> body;
  if (rider && rider->rbBody) body = physics::JoinedBounds(*rider->rbBody, scratch_);
  // With no rider or no body to measure, both the rider's box and the road are cleared together,
  // so the rig keeps no stale subject.
  if (!body) return rig->SetSubjectExtent(std::nullopt, std::nullopt);
  float speed = rider->rbBody->velocity().x;
  const auto& world = physics::PhysicsWorld::Of(rider->gameObject());
  rig->SetSubjectExtent(body,
                        RoadAhead(world, *body, speed, kLookSeconds, kRoadProbes, kLookDepth));
}
