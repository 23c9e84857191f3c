#pragma once

#include <string>

#include "app/LevelMode.h"
#include "core/DataManager.h"
#include "core/SourceDir.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/EngineFixture.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/store/SaveStore.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "ui/ScreenRoot.h"
#include "uistate/PanelNoInternetState.h"
#include "uistate/PanelPauseState.h"
#include "uistate/PanelRatingState.h"
#include "uistate/PanelWinLoseState.h"

namespace apptest {

/// The game's own screens and level flow (assets/templates/LevelFlow.json:
/// maps, riders, camera) on a virtual engine with an in-memory save store,
/// built as the headless game builds them. One physics step per frame.
struct GameLevel {
  enginetest::VirtualEngine w;
  /// Why the level flow could not be built; empty when it was.
  std::string error;

  GameLevel() {
    store::SaveStore::OpenInMemory();
    // Templates name their sounds; the game's clips must be findable.
    audio::AudioSystem::Of(w.engine).SetClipFolder(SourceDir() + "/assets/audio");
    w.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    ScreenRoot::Build(w.engine, ScreenRoot::ScreenFiles(SourceDir() + "/assets/ui"));
    content::TemplateLibrary library(SourceDir() + "/assets");
    content::LoadReport report("level flow");
    std::string problem;
    auto flow = library.Get("templates/LevelFlow.json", report, problem);
    if (!flow) {
      for (const std::string& line : report.errors()) error += line + "\n";
      error += problem;
      return;
    }
    w.engine.Instantiate(*flow);
  }
  ~GameLevel() {
    store::SaveStore::CloseCurrent();
    // The screens' shown flags outlive them and would hold the next level's time still.
    PanelWinLoseState::IsShow = PanelPauseState::IsShow = PanelRatingState::IsShow =
        PanelNoInternetState::IsShow = false;
  }
  GameLevel(const GameLevel&) = delete;
  GameLevel& operator=(const GameLevel&) = delete;

  /// Starts level `k` as the level list does and lets the rider appear.
  void Start(int k) {
    app::LevelMode::StartLevel(k);
    Steps(10);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) w.Frame(0.02);
  }
  ChacracterBase* rider() const { return CharacterManager::Instance->CZCharacter(); }
};

}  // namespace apptest
