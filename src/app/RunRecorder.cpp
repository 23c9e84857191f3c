/*
 * Follows the current rider through a run and turns it into a replay. FixedUpdate notices a new
 * rider, begins a take for it and feeds it the input of each step. The win event or the rider's
 * death settles the run, which fixes its result and time; Finish closes the take once the result
 * screen's delay has passed. `take_` is filled from Begin until Finish or Drop, and `settled_`
 * divides that span into playing and waiting for the screen.
 */
#include "app/RunRecorder.h"

#include "app/BestRun.h"
#include "app/GhostRider.h"
#include "app/LevelOutcome.h"
#include "app/RunShare.h"
#include "app/RunWatch.h"
#include "core/BestTimes.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "level/goals/FinishPos.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WorldHash.h"
#include "platform/store/SaveStore.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "ui/PanelWinLose.h"
#include "ui/UIManager.h"

namespace app {
namespace {

ChacracterBase* CurrentRider() {
  return CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
}

bool Watching() {
  return GamePlay::Instance && GamePlay::Instance->IsWatching;
}
}  // namespace

RunRecorder* RunRecorder::AddTo(engine::Engine& engine, const std::string& dataDir,
                                bool stampHash) {
  // `runsDir` and `stampHash` are set only after AddComponent returns, so Awake must not depend on
  // them.
  engine::GameObject* runs = engine.CreateObject("Runs");
  auto* recorder = runs->AddComponent<RunRecorder>();
  recorder->runsDir = BestRun::RunsDirIn(dataDir);
  recorder->stampHash = stampHash;
  runs->AddComponent<RunWatch>()->recorder = recorder;
  runs->AddComponent<RunShare>()->recorder = recorder;
  return recorder;
}

GhostRider* RunRecorder::ghost() const {
  return ghost_.get();
}

void RunRecorder::Awake() {
  FinishPos::ActionWin.Subscribe(this, [this] {
    // The first result stands: a win that arrives after the run was settled as lost changes
    // nothing.
    if (take_ && !settled_ && !Watching()) Settle(true);
  });
  Movement::Jumped.Subscribe(this, [this](const Movement* m) {
    if (take_) take_->Jumped(m);
  });
}

void RunRecorder::OnDestroy() {
  // The handlers capture `this`, so they must not outlive the recorder.
  FinishPos::ActionWin.Unsubscribe(this);
  Movement::Jumped.Unsubscribe(this);
}

void RunRecorder::FixedUpdate() {
  ChacracterBase* rider = CurrentRider();
  if (rider && seen_.get() != rider) {
    seen_ = rider;
    // A new rider can come before the screen delay is over. A settled run is then finished early
    // so that it is kept, while an unsettled one is dropped. Drop follows in both cases because
    // Finish leaves the ghost in place.
    if (take_ && settled_) Finish();
    Drop();
    // The watched run replays one already recorded.
    if (!Watching()) Begin(*rider);
  }
  // Keys still count after the result, up to the moment its screen opens.
  if (take_) take_->Step(gameObject().engine()->input());
}

void RunRecorder::Update() {
  if (!take_) return;
  if (!settled_) {
    const ChacracterBase* rider = take_->rider();
    if (!rider)
      Drop();  // left before its end
    else if (rider->IsDie() && ActiveRider::IsActive())
      Settle(false);
    return;
  }
  if (engine::Time::RealtimeSinceStartup() - settledAt_ >= LevelOutcome::ScreenDelay(won_))
    Finish();
}

void RunRecorder::Drop() {
  take_.reset();
  if (ghost_) gameObject().engine()->Destroy(&ghost_->gameObject());
}

void RunRecorder::Begin(ChacracterBase& rider) {
  const MapController* maps = MapController::Instance;
  // `take_` stays empty here, so jumps, steps and results of this rider are ignored.
  if (!maps || maps->isMapBouns) return;
  take_.emplace(rider, maps->czIndexMap);
  settled_ = won_ = newBest_ = false;
  // The switch is read once per run, so turning it on mid-run shows no ghost until the next one.
  if (store::SaveStore::Current().Get(SaveKeys::GhostOn)) SpawnGhost(maps->czIndexMap);
}

void RunRecorder::SpawnGhost(int map) {
  ghost_ = GhostRider::SpawnBest(*gameObject().engine(), runsDir, map);
}

void RunRecorder::Settle(bool won) {
  settled_ = true;
  won_ = won;
  settledAt_ = engine::Time::RealtimeSinceStartup();
  // Counted from physics steps, not from the clock. Steps go on being recorded until Finish, so
  // the time is taken now and kept in `runSeconds_`.
  double seconds = static_cast<double>(take_->steps()) / kStepsPerSecond;
  runSeconds_ = seconds;
  // A lost run is never offered as a best time.
  newBest_ = won && BestTimes::Offer(take_->replay().level, seconds);
  if (!UIManager::Instance) return;
  PanelWinLose& result = UIManager::Instance->Get<PanelWinLose>();
  result.NewBest = newBest_;
  result.RunSeconds = seconds;
}

void RunRecorder::Finish() {
  auto& world = gameObject().engine()->System<physics::PhysicsWorld>();
  // Close must come before the copy below, which takes the hash and seconds along. A lost run
  // carries no seconds.
  take_->Close(stampHash ? std::optional(physics::WorldHash(world.box2d())) : std::nullopt,
               won_ ? std::optional(runSeconds_) : std::nullopt);
  lastRun_ = take_->replay();
  if (newBest_) {
    std::string path = BestRun::PathOf(runsDir, lastRun_->level);
    std::string error;
    // The poses still live in the take, so the save has to come before the reset.
    if (!BestRun{*lastRun_, take_->ghost()}.Save(path, error))
      engine::Log::Errorf("The best run could not be kept: {}", error);
  }
  take_.reset();
  settled_ = false;
}

}  // namespace app
