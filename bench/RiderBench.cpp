#include <benchmark/benchmark.h>

#include "DrivingLevel.h"

namespace {

// A frame of the game with the rider driving (rider components, drive, skeleton
// pose, physics step with its contact events) against bare Box2D stepping the
// same world once; heap allocations counted over the game frames only.
void BM_RiderFrameVsBareBox2D(benchmark::State& state) {
  bench::DrivingLevel level;
  if (!level.error.empty()) {
    state.SkipWithError(level.error.c_str());
    return;
  }
  bench::FrameCost total;
  long frames = 0;
  for (auto _ : state) {
    if (level.Crashed()) {
      state.PauseTiming();
      level.Restart();
      state.ResumeTiming();
    }
    total += level.TimeFrame();
    ++frames;
  }
  double n = static_cast<double>(frames);
  state.counters["frame_us"] = 1e6 * total.frameSeconds / n;
  state.counters["bare_step_us"] = 1e6 * total.bareSeconds / n;
  state.counters["frame_over_bare"] =
      total.bareSeconds > 0 ? total.frameSeconds / total.bareSeconds : 0;
  state.counters["allocs_per_frame"] = static_cast<double>(total.allocations) / n;
}
BENCHMARK(BM_RiderFrameVsBareBox2D)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
