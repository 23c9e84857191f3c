#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "GameLevel.h"
#include "app/LevelMode.h"
#include "app/LevelOutcome.h"
#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "app/RunRecorder.h"
#include "app/ScriptDrive.h"
#include "platform/store/TempDir.h"
#include "ui/PanelWinLose.h"

namespace {
namespace fs = std::filesystem;

enum class Feed { Replay, ScriptDrive };

struct Played {
  std::string hash;
  std::optional<app::Replay> kept;
};

// One run of `run` on the game's own flow at the headless game's 60 frames a
// second, fed as `--replay` feeds it (its player made before the level
// starts) or as a script's `drive` does (made on the frame after the tap that
// started the level). Gives the outcome's hash and the run the game kept.
Played Play(const app::Replay& run, Feed feed) {
  apptest::GameLevel game;
  EXPECT_EQ(game.error, "");
  storetest::TempDir dir;
  app::RunRecorder* recorder = app::RunRecorder::AddTo(game.w.engine, dir.path().string());
  engine::GameObject* host = game.w.engine.CreateObject("LevelRun");
  if (feed == Feed::Replay) host->AddComponent<app::ReplayPlayer>()->replay = run;
  auto* outcome = host->AddComponent<app::LevelOutcome>();
  outcome->level = run.level;
  outcome->bonus = run.bonus;
  if (run.bonus)
    app::LevelMode::StartBonus(run.level);
  else
    app::LevelMode::StartLevel(run.level);
  game.w.Frame();
  if (feed == Feed::ScriptDrive)
    game.w.engine.CreateObject("ScriptDrive")->AddComponent<app::ScriptDrive>()->replay = run;
  for (int frame = 0; frame < 60 * 180 && !(outcome->Done() && (run.bonus || recorder->lastRun()));
       ++frame)
    game.w.Frame();
  nlohmann::json line = nlohmann::json::object();
  outcome->Report(line);
  PanelWinLose::IsShow = false;
  return {line.value("hash", "(no hash: " + line.dump() + ")"), recorder->lastRun()};
}

std::vector<app::Replay> ShippedSolutions() {
  std::vector<app::Replay> solutions;
  for (const auto& entry : fs::directory_iterator(SourceDir() + "/assets/replays")) {
    std::string error;
    std::optional<app::Replay> solution = app::Replay::Load(entry.path().string(), error);
    EXPECT_TRUE(solution && solution->hash) << entry.path() << ": " << error;
    if (solution && solution->hash) solutions.push_back(*solution);
  }
  return solutions;
}

TEST(DrivenSolutions, EveryShippedSolutionDrivenFromAScriptEndsWithItsStampedHash) {
  std::vector<app::Replay> solutions = ShippedSolutions();
  ASSERT_GE(solutions.size(), 35u);
  int keptReplayed = 0;
  for (const app::Replay& solution : solutions) {
    Played driven = Play(solution, Feed::ScriptDrive);
    std::string name = (solution.bonus ? "bonus-" : "map-") + std::to_string(solution.level);
    EXPECT_EQ(driven.hash, *solution.hash) << name;
    // The run the game keeps of a driven normal map replays to its own hash.
    if (solution.bonus || !driven.kept) continue;
    EXPECT_EQ(driven.kept->hash, driven.hash) << name;
    EXPECT_EQ(Play(*driven.kept, Feed::Replay).hash, driven.hash) << name;
    ++keptReplayed;
  }
  EXPECT_GE(keptReplayed, 30) << "every normal map's driven run is kept";
}

}  // namespace
