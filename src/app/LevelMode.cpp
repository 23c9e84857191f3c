#include "app/LevelMode.h"

#include "app/LevelOutcome.h"
#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "platform/content/LoadReport.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "rider/CharacterManager.h"

namespace app {
namespace {
constexpr const char* kFlowTemplate = "templates/LevelFlow.json";

bool LoadFlow(engine::Engine& engine, const AppContext& context) {
  content::TemplateLibrary library(context.assetsDir);
  content::LoadReport report(kFlowTemplate);
  std::string problem;
  auto flow = library.Get(kFlowTemplate, report, problem);
  if (!flow) {
    for (const std::string& line : report.errors()) engine::Log::Error(line);
    engine::Log::Errorf("{}: {}", kFlowTemplate, problem);
    return false;
  }
  engine.Instantiate(*flow);
  return true;
}

// Plain `game` opens the home screen, which the level-select screens bring;
// until they exist, play goes straight on: the tutorial while it is pending,
// else the level after the highest one completed.
bool IsPlainPlay(const AppOptions& o) {
  for (const char* mode : {"level", "replay", "map", "ui-demo", "ads-demo", "script"})
    if (o.Has(mode)) return false;
  return true;
}

int NextLevelToPlay() {
  if (GamePlay::Instance->IsTutorial()) return 0;
  int count = MapController::Instance->CountMap();
  int next = DataManager::Instance->SaveData.MaxMapCompleted + 1;
  return count > 0 ? next % count : 0;
}

void StartPlainPlay(engine::Engine& engine, AppContext& context) {
  if (!LoadFlow(engine, context)) {
    context.exitCode = 1;
    return;
  }
  LevelMode::StartLevel(NextLevelToPlay());
}
}  // namespace

void LevelMode::StartLevel(int k) {
  GamePlay::Instance->CzLevel = k;
  MapController::Instance->SpawnMap(k);
  CharacterManager::Instance->SpawnCharacter();
  GamePlay::Instance->ResetLevelStreak();
  GamePlay::Instance->PlayNow();
}

void LevelMode::StartBonus(int b) {
  store::SaveStore::Current().Set(SaveKeys::MapBounsLevel, b);
  GamePlay::Instance->SpawnLevelBouns();
}

void LevelMode::BuildIfAsked(engine::Engine& engine, AppContext& context) {
  const AppOptions& o = context.options;
  if (IsPlainPlay(o)) return StartPlainPlay(engine, context);
  if (!o.Has("level") && !o.Has("replay")) return;
  std::optional<Replay> replay;
  if (auto path = o.Get("replay")) {
    std::string error;
    replay = Replay::Load(*path, error);
    if (!replay) {
      engine::Log::Error(error);
      context.exitCode = 2;
      return;
    }
  }
  std::string error;
  int level = static_cast<int>(o.GetNumber("level", &error).value_or(replay ? replay->level : 0));
  bool bonus = o.Has("bonus") || (replay && replay->bonus);
  if (!error.empty() || level < 0) {
    engine::Log::Error(error.empty() ? "--level needs a position of 0 or more" : error);
    context.exitCode = 2;
    return;
  }
  // The run's watchers come before the rider, so they see each step first.
  engine::GameObject* run = engine.CreateObject("LevelRun");
  if (replay) run->AddComponent<ReplayPlayer>()->replay = *replay;
  if (auto path = o.Get("record")) {
    auto* recorder = run->AddComponent<ReplayRecorder>();
    recorder->path = *path;
    recorder->replay.level = level;
    recorder->replay.bonus = bonus;
  }
  auto* outcome = run->AddComponent<LevelOutcome>();
  outcome->level = level;
  outcome->bonus = bonus;
  outcome->reportProgress = o.Has("progress");
  context.reporters.push_back([outcome](nlohmann::json& line) { outcome->Report(line); });
  context.finished = [outcome] { return outcome->Done(); };
  if (!LoadFlow(engine, context)) {
    context.exitCode = 1;
    return;
  }
  if (bonus)
    StartBonus(level);
  else
    StartLevel(level);
}

}  // namespace app
