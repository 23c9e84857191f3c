#include <benchmark/benchmark.h>

#include <chrono>

#include "AllocationCounter.h"
#include "app/GameLevel.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

/// Map 1 with the full rider holding right, one physics step per frame.
struct DrivingLevel : apptest::GameLevel {
  DrivingLevel() {
    if (error.empty()) Restart();
  }
  void Restart() {
    Start(1);
    w.engine.input().SetKey(engine::Key::Right, true);
    Steps(50);
  }
  bool Crashed() const { return rider()->IsDie(); }
};

// A frame of the game with the rider driving (rider components, drive, skeleton
// pose, physics step with its contact events) against bare Box2D stepping the
// same world once; heap allocations counted over the game frames only.
void BM_RiderFrameVsBareBox2D(benchmark::State& state) {
  DrivingLevel level;
  if (!level.error.empty()) {
    state.SkipWithError(level.error.c_str());
    return;
  }
  b2World& bare = level.w.engine.System<physics::PhysicsWorld>().box2d();
  using Clock = std::chrono::steady_clock;
  double frameTime = 0, bareTime = 0;
  size_t allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    if (level.Crashed()) {
      state.PauseTiming();
      level.Restart();
      state.ResumeTiming();
    }
    size_t before = bench::Allocations();
    auto t0 = Clock::now();
    level.w.Frame(0.02);
    auto t1 = Clock::now();
    allocations += bench::Allocations() - before;
    bare.Step(0.02f, 8, 3);
    auto t2 = Clock::now();
    ++frames;
    frameTime += std::chrono::duration<double>(t1 - t0).count();
    bareTime += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = static_cast<double>(frames);
  state.counters["frame_us"] = 1e6 * frameTime / n;
  state.counters["bare_step_us"] = 1e6 * bareTime / n;
  state.counters["frame_over_bare"] = bareTime > 0 ? frameTime / bareTime : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
}
BENCHMARK(BM_RiderFrameVsBareBox2D)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
