/*
 * Draws a stored run beside the live one. Spawning builds a skeleton figure with one driver object
 * per recorded bone; from then on each physics step advances a step count, and each frame looks up
 * the poses for that count and copies them onto the transforms.
 */
#include "app/GhostRider.h"

#include "app/BestRun.h"
#include "core/BestTimes.h"
#include "platform/anim/BoneDriver.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "rewards/RiderArt.h"

namespace app {

// Asking for a best time first keeps a map without one from raising the warning below.
GhostRider* GhostRider::SpawnBest(engine::Engine& engine, const std::string& runsDir, int map) {
  if (!BestTimes::Of(map)) return nullptr;
  std::string error;
  std::optional<BestRun> best = BestRun::Load(BestRun::PathOf(runsDir, map), error);
  if (!best) {
    engine::Log::Warningf("{}; no ghost rides along", error);
    return nullptr;
  }
  engine::Log::Debugf("ghost: the best run of map {} rides along", map);
  return Spawn(engine, std::move(best->ghost));
}

GhostRider* GhostRider::Spawn(engine::Engine& engine, GhostRun run) {
  engine::GameObject* root = engine.CreateObject("Ghost");
  // Built inactive, so the figure wakes with its data, skins and bones set.
  root->SetActive(false);
  auto* figure = root->AddComponent<anim::SkeletonAnimation>();
  figure->skeletonDataAsset.data = RiderSkeletonData();
  figure->initialSkinName = run.skin;
  figure->baseSkinName = run.baseSkin;
  figure->alpha = kAlpha;
  figure->drawOrder = static_cast<int>(render::DrawLayer::World) - 1;
  auto* ghost = root->AddComponent<GhostRider>();
  ghost->figure_ = figure;
  // Filled in the order of `run.bones`, since Pose matches bones to samples by index alone.
  for (const std::string& name : run.bones) {
    engine::GameObject* bone = root->CreateChild(name);
    bone->AddComponent<anim::BoneDriver>()->boneName = name;
    ghost->bones_.push_back(&bone->transform());
  }
  // Moved only now, as the skins and bone names above are still read from `run`.
  ghost->run_ = std::move(run);
  root->SetActive(true);
  ghost->Pose();
  return ghost;
}

void GhostRider::FixedUpdate() {
  clock_.CountStep();
}

void GhostRider::Update() {
  Pose();
}

// Entry 0 of a sample is the root, so bone i takes entry i + 1 and a figure of 20 bones needs 21
// poses; any other size hides it.
void GhostRider::Pose() {
  // The ghost shows from the live rider's first step to its own last pose.
  bool shown = ActiveRider::IsActive() && run_.PosesAt(clock_.steps(), poses_) &&
               poses_.size() == bones_.size() + 1;
  figure_->SetEnabled(shown);
  if (!shown) return;
  transform().SetPosition(poses_[0].position);
  transform().SetRotation(poses_[0].rotation);
  for (size_t i = 0; i < bones_.size(); ++i) {
    bones_[i]->SetPosition(poses_[i + 1].position);
    bones_[i]->SetRotation(poses_[i + 1].rotation);
  }
}

}  // namespace app
