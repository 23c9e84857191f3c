#include <benchmark/benchmark.h>

#include "DrivingLevel.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void Report(const bench::FrameTally& tally, benchmark::State& state) {
  state.counters["frame_us"] = tally.FrameUs();
  state.counters["bare_step_us"] = tally.BareStepUs();
  state.counters["frame_over_bare"] = tally.FrameOverBare();
  state.counters["allocs_per_frame"] = tally.AllocationsPerFrame();
}

// A frame of the game with the rider driving (rider components, drive, screens,
// physics step with its contact events) against plain Box2D stepping a copy of
// the same world from the same state. When a run ends the map starts again,
// outside the measurement. Allocations are counted over the game frames and
// the bare steps. An iteration is a block of ten frames.
void BM_RiderFrameVsBareBox2D(benchmark::State& state) {
  bench::DrivingLevel level(static_cast<int>(state.range(0)));
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  physics::PhysicsWorld& world = level.w.engine.System<physics::PhysicsWorld>();
  bench::BareWorld bare(world.box2d(), world.contactFilter());
  bench::WarmUp(level, bare);
  bench::FrameTally tally;
  for (auto _ : state) {
    if (level.Over()) level.Restart();
    tally.Measure(level, bare);
  }
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  Report(tally, state);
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
  bench::DrivingLevel level(static_cast<int>(state.range(0)));
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  physics::PhysicsWorld& world = level.w.engine.System<physics::PhysicsWorld>();
  bench::BareWorld bare(world.box2d(), world.contactFilter());
  bench::WarmUp(level, bare);
  bench::FrameTally tally;
  long block = 0;
  for (auto _ : state) {
    if (++block % kRunBlocks == 0) {
      level.rider()->Die();
      level.Steps(5);
      level.Restart();
    }
    tally.Measure(level, bare);
  }
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  Report(tally, state);
}
BENCHMARK(BM_RiderFrameVsBareBox2DRestarting)
    ->ArgName("map")
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
