#include "DrivingLevel.h"

#include <time.h>

#include "AllocationCounter.h"
#include "app/LevelMode.h"
#include "app/ReplayPlayer.h"
#include "core/GamePlay.h"
#include "core/SaveKeys.h"
#include "core/SourceDir.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SaveStore.h"
#include "ui/PanelWinLose.h"
#include "ui/UIManager.h"

namespace bench {
namespace {

constexpr int kResultScreenWaits = 500;

double Now() {
#ifdef __EMSCRIPTEN__
  constexpr clockid_t kClock = CLOCK_MONOTONIC;
#else
  constexpr clockid_t kClock = CLOCK_THREAD_CPUTIME_ID;
#endif
  timespec t;
  clock_gettime(kClock, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

DrivingLevel::DrivingLevel(int map) {
  if (!error.empty()) return;
  // A player who drives on has been through the shop's first visit (which
  // holds the result screen's replay button after the first win) and has
  // answered the rating prompt (which opens as the result screen closes).
  store::SaveStore::Current().Set(SaveKeys::IsTutShop, false);
  store::SaveStore::Current().Set(SaveKeys::IsRated, true);
  std::string path = SourceDir() + "/assets/replays/map-" + std::to_string(map) + ".json";
  std::optional<app::Replay> solution = app::Replay::Load(path, error);
  if (!solution) return;
  solution_ = std::move(*solution);
  Drive();
  app::LevelMode::StartLevel(map);
  Steps(1);
}

void DrivingLevel::Drive() {
  if (player_) w.engine.Destroy(player_.get());
  player_ = engine::ObjectRef(w.engine.CreateObject("SolutionPlayer"));
  player_->AddComponent<app::ReplayPlayer>()->replay = solution_;
}

void DrivingLevel::Restart() {
  ++runs;
  Drive();
  if (rider()->IsDie()) {
    // The player's reset during the pause after a death.
    GamePlay::Instance->RePlayLevel();
  } else {
    // A finish takes the run's controls away; the result screen opens after
    // waits on the real clock (the level's virtual one), and the player plays
    // again from it.
    PanelWinLose& result = UIManager::Instance->Get<PanelWinLose>();
    for (int i = 0; i < kResultScreenWaits && !result.IsShowing; ++i) Steps(1);
    if (!result.IsShowing) error = "the result screen did not open after the finish";
    result.RePlayLevel();
  }
}

bool DrivingLevel::Over() const {
  return rider()->IsDie() || !GamePlay::Instance->IsPlaying;
}

void FrameTally::Measure(DrivingLevel& level, BareWorld& bare) {
  bare.Sync(level.runs == run ? kBlock : 0);
  run = level.runs;
  gameContacts += level.w.engine.System<physics::PhysicsWorld>().box2d().GetContactCount();
  bareContacts += bare.ContactCount();
  size_t before = Allocations();
  double t0 = Now();
  for (int i = 0; i < kBlock; ++i) level.w.Frame(0.02);
  double t1 = Now();
  allocations += Allocations() - before;
  double t2 = Now();
  for (int i = 0; i < kBlock; ++i) bare.Step();
  double t3 = Now();
  frameTime += t1 - t0;
  bareTime += t3 - t2;
  frames += kBlock;
}

double FrameTally::FrameUs() const {
  return 1e6 * frameTime / static_cast<double>(frames);
}

double FrameTally::BareStepUs() const {
  return 1e6 * bareTime / static_cast<double>(frames);
}

double FrameTally::FrameOverBare() const {
  return bareTime > 0 ? frameTime / bareTime : 0;
}

double FrameTally::AllocationsPerFrame() const {
  return static_cast<double>(allocations) / static_cast<double>(frames);
}

double FrameTally::ContactsOverGame() const {
  return gameContacts > 0 ? static_cast<double>(bareContacts) / static_cast<double>(gameContacts)
                          : 0;
}

}  // namespace bench
