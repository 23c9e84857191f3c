#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <time.h>

#include <string>

#include "app/GameLevel.h"
#include "app/LevelOutcome.h"
#include "app/ReplayPlayer.h"
#include "core/SourceDir.h"

namespace {

// The thread's CPU time: what one core spends, whatever else the machine runs.
double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A shipped solution played headless in this process, as `game --headless
// --replay` plays it (60 frames a second on the virtual clock, nothing
// drawn), from the level's start to its result. `times_real_time` is game time over
// the CPU time of building the game's screens and level flow, starting the map
// and playing it.
void BM_HeadlessReplay(benchmark::State& state) {
  bool bonus = state.range(1) != 0;
  std::string name = (bonus ? "bonus-" : "map-") + std::to_string(state.range(0));
  std::string error;
  auto replay = app::Replay::Load(SourceDir() + "/assets/replays/" + name + ".json", error);
  if (!replay) return state.SkipWithError(error.c_str());
  double game = 0, cpu = 0;
  for (auto _ : state) {
    double t0 = ThreadSeconds();
    apptest::GameLevel level;
    if (!level.error.empty()) return state.SkipWithError(level.error.c_str());
    engine::GameObject* run = level.w.engine.CreateObject("LevelRun");
    run->AddComponent<app::ReplayPlayer>()->replay = *replay;
    auto* outcome = run->AddComponent<app::LevelOutcome>();
    if (bonus)
      app::LevelMode::StartBonus(replay->level);
    else
      app::LevelMode::StartLevel(replay->level);
    long frames = 0;
    for (; !outcome->Done() && frames < 90 * 60; ++frames) level.w.Frame(1.0 / 60.0);
    cpu += ThreadSeconds() - t0;
    game += static_cast<double>(frames) / 60.0;
    nlohmann::json line = nlohmann::json::object();
    outcome->Report(line);
    if (replay->hash && line["hash"] != *replay->hash)
      return state.SkipWithError((name + ": the run here did not end as the replay did").c_str());
  }
  state.counters["game_seconds"] = game / static_cast<double>(state.iterations());
  state.counters["times_real_time"] = cpu > 0 ? game / cpu : 0;
}
BENCHMARK(BM_HeadlessReplay)
    ->ArgNames({"map", "bonus"})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 29, 1), {0}})
    ->ArgsProduct({benchmark::CreateDenseRange(0, 4, 1), {1}})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
