#include <benchmark/benchmark.h>

#include <time.h>

#include "AllocationCounter.h"
#include "BareWorld.h"
#include "app/GameLevel.h"
#include "core/GamePlay.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int kWarmUpFrames = 1500;

/// A map with the full rider holding right, one physics step per frame.
struct DrivingLevel : apptest::GameLevel {
  explicit DrivingLevel(int map) {
    if (!error.empty()) return;
    Start(map);
    w.engine.input().SetKey(engine::Key::Right, true);
    Steps(50);
  }
  /// Plays the map again in place, with a new rider, and lets it get going.
  void Restart() {
    GamePlay::Instance->RePlayLevel();
    Steps(60);
  }
  /// The run is over: the rider died or reached the finish.
  bool Over() const { return rider()->IsDie() || !GamePlay::Instance->IsPlaying; }
};

/// Frame and bare-step times and allocations, summed over the measured frames.
/// Time is the thread's CPU time, so other work on the machine does not
/// land on one side; it is read around blocks of frames so reading the
/// clock costs nothing worth counting.
struct Tally {
  static constexpr int kBlock = 10;
  double frameTime = 0, bareTime = 0;
  size_t allocations = 0;
  long frames = 0;

  static double Now() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
  }
  /// A block of game frames, then as many steps of the bare copy of its
  /// world, which starts from the state the game's first frame started
  /// from. A block in which a run ends (a death or the finish, which start
  /// the result screen's timers) belongs with the restart and is not counted.
  void Measure(DrivingLevel& level, bench::BareWorld& bare) {
    bare.Sync();
    size_t before = bench::Allocations();
    double t0 = Now();
    for (int i = 0; i < kBlock; ++i) level.w.Frame(0.02);
    double t1 = Now();
    size_t during = bench::Allocations() - before;
    before = bench::Allocations();
    double t2 = Now();
    for (int i = 0; i < kBlock; ++i) bare.Step();
    double t3 = Now();
    if (level.Over()) return;
    allocations += during + (bench::Allocations() - before);
    frameTime += t1 - t0;
    bareTime += t3 - t2;
    frames += kBlock;
  }
  void Report(benchmark::State& state) const {
    double n = static_cast<double>(frames);
    state.counters["frame_us"] = 1e6 * frameTime / n;
    state.counters["bare_step_us"] = 1e6 * bareTime / n;
    state.counters["frame_over_bare"] = bareTime > 0 ? frameTime / bareTime : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
  }
};

// Plays both worlds a while first (restarting as needed), so Box2D's block
// pools and our lists have grown to the level's size before measuring.
void WarmUp(DrivingLevel& level, bench::BareWorld& bare) {
  for (int i = 0; i < kWarmUpFrames / Tally::kBlock; ++i) {
    if (level.Over()) level.Restart();
    bare.Sync();
    for (int k = 0; k < Tally::kBlock; ++k) {
      level.Steps(1);
      bare.Step();
    }
  }
}

// A frame of the game with the rider driving (rider components, drive, screens,
// physics step with its contact events) against plain Box2D stepping a copy of
// the same world from the same state. When a run ends the map starts again,
// outside the measurement. Allocations are counted over the game frames and
// the bare steps. An iteration is a block of ten frames.
void BM_RiderFrameVsBareBox2D(benchmark::State& state) {
  DrivingLevel level(static_cast<int>(state.range(0)));
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  physics::PhysicsWorld& world = level.w.engine.System<physics::PhysicsWorld>();
  bench::BareWorld bare(world.box2d(), world.contactFilter());
  WarmUp(level, bare);
  Tally tally;
  for (auto _ : state) {
    if (level.Over()) level.Restart();
    tally.Measure(level, bare);
  }
  tally.Report(state);
}
// Map 1 is a short, light drive; map 29 the level set's most hazardous: sixteen
// hazards (a crossbow and a drone among them) and four mechanisms that move.
BENCHMARK(BM_RiderFrameVsBareBox2D)
    ->ArgName("map")
    ->Arg(1)
    ->Arg(29)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// The same, killing the rider every second and playing the level again in
// place (the old rider is destroyed while the camera follows it): the frames
// of each new run must be as cheap and allocation-free as the first run's.
void BM_RiderFrameVsBareBox2DRestarting(benchmark::State& state) {
  constexpr int kRunBlocks = 5;
  DrivingLevel level(static_cast<int>(state.range(0)));
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  physics::PhysicsWorld& world = level.w.engine.System<physics::PhysicsWorld>();
  bench::BareWorld bare(world.box2d(), world.contactFilter());
  WarmUp(level, bare);
  Tally tally;
  long block = 0;
  for (auto _ : state) {
    if (++block % kRunBlocks == 0) {
      level.rider()->Die();
      level.Steps(5);
      level.Restart();
    }
    tally.Measure(level, bare);
  }
  tally.Report(state);
}
BENCHMARK(BM_RiderFrameVsBareBox2DRestarting)
    ->ArgName("map")
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
