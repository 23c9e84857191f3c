#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AllocationCounter.h"
#include "app/Canvas.h"
#include "app/GameLevel.h"
#include "app/ReplayPlayer.h"
#include "platform/render/DrawList.h"

namespace {

// The map with the most kinds of hazard and mechanism on it.
constexpr int kBusiestLevel = 11;

/// The busiest level played by its recorded solution, one physics step per frame.
struct BusyLevel : apptest::GameLevel {
  BusyLevel() {
    if (!error.empty()) return;
    std::optional<app::Replay> replay = app::Replay::Load(
        SourceDir() + "/assets/replays/map-" + std::to_string(kBusiestLevel) + ".json", error);
    if (!replay) return;
    // Before the rider, so it holds each step's keys first.
    w.engine.CreateObject("Run")->AddComponent<app::ReplayPlayer>()->replay = *replay;
    app::LevelMode::StartLevel(kBusiestLevel);
  }
  /// The solution has been played to its end (or the rider is gone).
  bool Over() const { return frames > kSolutionFrames || (rider() && rider()->IsDie()); }
  long frames = 0;
  // The solution up to just before the finish (the bench has no result screen).
  static constexpr long kSolutionFrames = 26 * 50;
};

// One rendered frame of the busiest level on the software renderer at the
// game's 540 x 960 canvas (backdrop, ground, props, rider) along its whole
// solution, the game stepping between frames outside the timing; heap
// allocations counted over drawing only.
void BM_RenderBusiestLevel(benchmark::State& state) {
  auto level = std::make_unique<BusyLevel>();
  auto canvas = app::Canvas::Offscreen();
  if (!level->error.empty() || !canvas) {
    state.SkipWithError(level->error.empty() ? "no offscreen canvas" : level->error.c_str());
    return;
  }
  // The first frame lays out each ground's texture once; time the frames after.
  canvas->Render(level->w.engine);
  using Clock = std::chrono::steady_clock;
  double drawTime = 0, worst = 0;
  size_t allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (level->Over()) {
      level.reset();
      level = std::make_unique<BusyLevel>();
      canvas->Render(level->w.engine);
    }
    level->w.Frame(0.02);
    ++level->frames;
    state.ResumeTiming();
    size_t before = bench::Allocations();
    auto t0 = Clock::now();
    canvas->Render(level->w.engine);
    double t = std::chrono::duration<double>(Clock::now() - t0).count();
    allocations += bench::Allocations() - before;
    drawTime += t;
    worst = std::max(worst, t);
    ++frames;
  }
  double n = static_cast<double>(frames);
  state.counters["render_ms"] = 1e3 * drawTime / n;
  state.counters["worst_ms"] = 1e3 * worst;
  state.counters["allocs_per_render"] = static_cast<double>(allocations) / n;
  state.counters["drawables"] =
      static_cast<double>(level->w.engine.System<render::DrawList>().size());
}
BENCHMARK(BM_RenderBusiestLevel)
    ->Iterations(BusyLevel::kSolutionFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
