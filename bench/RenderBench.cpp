#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/Canvas.h"
#include "app/GameLevel.h"
#include "app/ReplayPlayer.h"
#include "platform/render/DrawList.h"

namespace {

double ThreadMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return 1e3 * static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_nsec);
}

std::string ReplayPath(const std::string& name) {
  return SourceDir() + "/assets/replays/" + name + ".json";
}

// Every shipped solution: the maps, then the bonus maps.
std::vector<std::string> SolutionNames() {
  std::vector<std::string> names;
  for (const char* kind : {"map-", "bonus-"})
    for (int k = 0; std::filesystem::exists(ReplayPath(kind + std::to_string(k))); ++k)
      names.push_back(kind + std::to_string(k));
  return names;
}

/// A map played by its shipped solution, one physics step per frame, up to
/// just before its finish (the bench has no result screen) or the rider's end.
struct PlayedMap : apptest::GameLevel {
  explicit PlayedMap(const std::string& name) {
    if (!error.empty()) return;
    std::optional<app::Replay> replay = app::Replay::Load(ReplayPath(name), error);
    if (!replay) return;
    // Before the rider, so it holds each step's keys first.
    w.engine.CreateObject("Run")->AddComponent<app::ReplayPlayer>()->replay = *replay;
    if (replay->bonus)
      app::LevelMode::StartBonus(replay->level);
    else
      app::LevelMode::StartLevel(replay->level);
    lastFrame = static_cast<long>(replay->seconds.value_or(20.0) * 50.0) - 25;
  }
  bool Over() const { return frames >= lastFrame || (rider() && rider()->IsDie()); }
  void Frame() {
    w.Frame(0.02);
    ++frames;
  }
  long frames = 0;
  long lastFrame = 0;
};

// The thread's CPU time of one frame rendered every tenth frame along a
// map's solution, the first frame (which lays out each ground's texture)
// left out.
double MeanRenderMs(const std::string& name, app::Canvas& canvas) {
  PlayedMap map(name);
  if (!map.error.empty()) return 0;
  canvas.Render(map.w.engine);
  double total = 0;
  long renders = 0;
  while (!map.Over()) {
    map.Frame();
    if (map.frames % 10) continue;
    double t0 = ThreadMs();
    canvas.Render(map.w.engine);
    total += ThreadMs() - t0;
    ++renders;
  }
  return renders ? total / static_cast<double>(renders) : 0;
}

std::string CostliestToDraw(app::Canvas& canvas) {
  std::string costliest;
  double worst = -1;
  for (const std::string& name : SolutionNames())
    if (double ms = MeanRenderMs(name, canvas); ms > worst) {
      worst = ms;
      costliest = name;
    }
  return costliest;
}

double Percentile(std::vector<double> sorted, double p) {
  std::sort(sorted.begin(), sorted.end());
  size_t at = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[at];
}

// Each frame of the map that costs most to draw (found by drawing every
// map's solution first), rendered on the software renderer at the game's
// 540 x 960 canvas (backdrop, ground, props, rider, screens) along its whole
// solution, played again from the start when it ends; the game steps between
// frames outside the timing. Times are the thread's CPU time of each render;
// heap allocations are counted over drawing only.
void BM_RenderCostliestLevel(benchmark::State& state) {
  auto canvas = app::Canvas::Offscreen();
  if (!canvas) return state.SkipWithError("no offscreen canvas");
  std::string name = CostliestToDraw(*canvas);
  if (name.empty()) return state.SkipWithError("no map could be drawn");
  auto map = std::make_unique<PlayedMap>(name);
  if (!map->error.empty()) return state.SkipWithError(map->error.c_str());
  canvas->Render(map->w.engine);
  std::vector<double> times;
  times.reserve(static_cast<size_t>(state.max_iterations));
  size_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (map->Over()) {
      map.reset();
      map = std::make_unique<PlayedMap>(name);
      canvas->Render(map->w.engine);
    }
    map->Frame();
    state.ResumeTiming();
    size_t before = bench::Allocations();
    double t0 = ThreadMs();
    canvas->Render(map->w.engine);
    times.push_back(ThreadMs() - t0);
    allocations += bench::Allocations() - before;
  }
  state.SetLabel(name);
  state.counters["p50_ms"] = Percentile(times, 0.50);
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["allocs_per_render"] =
      static_cast<double>(allocations) / static_cast<double>(times.size());
  state.counters["drawables"] =
      static_cast<double>(map->w.engine.System<render::DrawList>().size());
}
BENCHMARK(BM_RenderCostliestLevel)->Iterations(1500)->Unit(benchmark::kMillisecond);

}  // namespace
