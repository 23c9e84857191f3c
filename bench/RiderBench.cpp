#include <benchmark/benchmark.h>

#include "DrivingLevel.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void Report(const bench::FrameTally& tally, benchmark::State& state) {
  state.counters["frame_us"] = tally.FrameUs();
  state.counters["bare_step_us"] = tally.BareStepUs();
  state.counters["frame_over_bare"] = tally.FrameOverBare();
  state.counters["allocs_per_frame"] = tally.AllocationsPerFrame();
  state.counters["bare_contacts_over_game"] = tally.ContactsOverGame();
}

// Blocks of ten frames of the game with the rider driving, each followed by
// plain Box2D stepping a copy of the same world from the same state.
// `killEvery`: kill the rider at the start of every so many blocks (0: never).
void Drive(benchmark::State& state, long killEvery) {
  bench::DrivingLevel level(static_cast<int>(state.range(0)));
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  bench::BareWorld bare(level.w.engine.System<physics::PhysicsWorld>());
  bench::FrameTally tally;
  long block = 0;
  for (auto _ : state) {
    if (level.Over()) level.Restart();
    if (killEvery > 0 && ++block % killEvery == 0) level.rider()->Die();
    tally.Measure(level, bare);
  }
  if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
  Report(tally, state);
}

// A frame of the game (rider components, drive, screens, physics step with
// its contact events) against Box2D's step of the same bodies, over whole
// runs: from the first run's second frame on, every frame, those where a run
// ends included; when a run ends the map is played again.
void BM_RiderFrameVsBareBox2D(benchmark::State& state) {
  Drive(state, 0);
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
  Drive(state, 5);
}
BENCHMARK(BM_RiderFrameVsBareBox2DRestarting)
    ->ArgName("map")
    ->Arg(1)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
