#include "app/LevelMode.h"

#include <fmt/format.h>

#include <cstdint>

#include "app/BestRun.h"
#include "app/FramingReport.h"
#include "app/GhostRider.h"
#include "app/LevelOutcome.h"
#include "app/LevelPars.h"
#include "app/Replay.h"
#include "app/ReplayCheck.h"
#include "app/ReplayPlayer.h"
#include "app/ReplayRecorder.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/Log.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/store/SaveStore.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelHome.h"
#include "ui/ScreenServices.h"
#include "ui/UIManager.h"

namespace app {
namespace {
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
  engine::GameObject* made = engine.Instantiate(*flow);
  // A scene built in the background has not woken yet: no Instance to ask.
  if (auto* maps = made->GetComponentInChildren<MapController>(true))
    LoadLevelPars(*maps, context.assetsDir);
  return true;
}

bool LevelMode::IsAsked(const AppOptions& options) {
  return options.Has("level") || options.Has("replay");
}

namespace {
// This logs and sets the exit code but does not stop the caller, so callers return with it.
void Refuse(AppContext& context, const std::string& error) {
  engine::Log::Error(error);
  context.exitCode = 2;
}

// Empty when `level` names a map of the loaded flow, else what the maps are.
std::string OutsideTheMaps(int level, bool bonus) {
  const MapController* maps = MapController::Instance;
  // Without a MapController the count is 0, so every level is refused with the "has none" message.
  int count = !maps ? 0 : bonus ? static_cast<int>(maps->mapBouns.size()) : maps->CountMap();
  // Positions start at 0: with 12 normal maps, level 11 passes and level 12 is told "they are 0 to
  // 11".
  if (level < count) return {};
  const char* kind = bonus ? "bonus" : "normal";
  if (count == 0) return fmt::format("there is no {} map {}: the level flow has none", kind, level);
  return fmt::format("there is no {} map {}: they are 0 to {}", kind, level, count - 1);
}
}  // namespace

void LevelMode::ShowGamePlay() {
  UIManager* ui = UIManager::Instance;
  if (!ui) return;
  // As the home screen's play button does: left showing, the home screen
  // would run behind the level (its idle hint, its walking character).
  if (PanelBase* home = ui->Find("PanelHome"); home && home->IsShowing) ui->Hide<PanelHome>();
  ui->Show<PanelGamePlay>();
}

void LevelMode::StartLevel(int k) {
  ShowGamePlay();
  screens::StartLevel(k);
}

void LevelMode::StartBonus(int b) {
  ShowGamePlay();
  // SpawnLevelBouns takes no map index, so `b` is written to the save store before the call.
  store::SaveStore::Current().Set(SaveKeys::MapBounsLevel, b);
  GamePlay::Instance->SpawnLevelBouns();
}

void LevelMode::BuildIfAsked(engine::Engine& engine, AppContext& context) {
  const AppOptions& o = context.options;
  if (!IsAsked(o)) return;
  std::optional<Replay> replay;
  std::string error;
  if (auto path = o.Get("replay")) {
    replay = Replay::Load(*path, error);
    if (!replay) return Refuse(context, error);
  }
  // The command line holds --level to a map position; without it the replay names one.
  int level = replay ? replay->level : 0;
  if (std::optional<double> asked = o.GetNumber("level")) level = static_cast<int>(*asked);
  bool bonus = o.Has("bonus") || (replay && replay->bonus);
  if (std::string range = OutsideTheMaps(level, bonus); !range.empty())
    return Refuse(context, (o.Has("level") ? "--level: " : *o.Get("replay") + ": ") + range);
  // The run's watchers come before the rider, so they see each step first.
  engine::GameObject* run = engine.CreateObject("LevelRun");
  if (replay) {
    run->AddComponent<ReplayPlayer>()->replay = *replay;
    context.defaultSeconds = kReplayTimeLimit;
    // Someone else's run (a shared link) against the player's own best.
    if (o.Has("ghost") && !bonus)
      GhostRider::SpawnBest(engine, BestRun::RunsDirIn(context.dataDir), level);
  }
  ReplayRecorder* recorder = nullptr;
  if (auto path = o.Get("record")) {
    recorder = run->AddComponent<ReplayRecorder>();
    recorder->path = *path;
    recorder->replay.level = level;
    recorder->replay.bonus = bonus;
  }
  if (auto path = o.Get("framing")) run->AddComponent<FramingReport>()->path = *path;
  auto* outcome = run->AddComponent<LevelOutcome>();
  if (recorder) recorder->outcome = outcome;
  outcome->level = level;
  outcome->bonus = bonus;
  outcome->reportProgress = o.Has("progress");
  context.reporters.push_back([outcome](nlohmann::json& line) { outcome->Report(line); });
  if (replay)
    context.reporters.push_back([&context, r = *replay, path = *o.Get("replay"),
                                 stamp = o.Has("stamp")](nlohmann::json& line) {
      CheckReplayHash(r, path, stamp, line, context);
    });
  context.finished = [outcome] { return outcome->Done(); };
  if (bonus)
    StartBonus(level);
  else
    StartLevel(level);
}

}  // namespace app
