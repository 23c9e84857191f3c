#include "app/LevelMode.h"

#include "app/LevelOutcome.h"
#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "core/GamePlay.h"
#include "core/SaveKeys.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/Log.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/store/SaveStore.h"
#include "ui/PanelGamePlay.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

namespace app {
namespace {
constexpr const char* kFlowTemplate = "templates/LevelFlow.json";
// A replay ends itself at the finish or the rider's death; this only stops one
// that does neither.
constexpr double kReplayTimeLimit = 180;
}  // namespace

bool LevelMode::LoadFlow(engine::Engine& engine, const AppContext& context) {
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

bool LevelMode::IsAsked(const AppOptions& options) {
  return options.Has("level") || options.Has("replay");
}

void LevelMode::StartLevel(int k) {
  if (UIManager::Instance) UIManager::Instance->Show<PanelGamePlay>();
  screens::StartLevel(k);
}

void LevelMode::StartBonus(int b) {
  if (UIManager::Instance) UIManager::Instance->Show<PanelGamePlay>();
  store::SaveStore::Current().Set(SaveKeys::MapBounsLevel, b);
  GamePlay::Instance->SpawnLevelBouns();
}

void LevelMode::BuildIfAsked(engine::Engine& engine, AppContext& context) {
  const AppOptions& o = context.options;
  if (!IsAsked(o)) return;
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
  if (replay) {
    run->AddComponent<ReplayPlayer>()->replay = *replay;
    context.defaultSeconds = kReplayTimeLimit;
  }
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
  if (bonus)
    StartBonus(level);
  else
    StartLevel(level);
}

}  // namespace app
