#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ads/AdsFixture.h"
#include "app/AppContext.h"
#include "app/LevelMode.h"
#include "app/ScriptTarget.h"
#include "audio/SoundManager.h"
#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "core/MapBase.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "core/SourceDir.h"
#include "level/goals/FinishPos.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "ui/ButtonBase.h"
#include "ui/PanelNoInternet.h"
#include "ui/PanelPause.h"
#include "ui/PanelRating.h"
#include "ui/PanelSetting.h"
#include "ui/PanelWinLose.h"
#include "ui/ScreenRoot.h"
#include "ui/UIManager.h"

namespace uitest {

/// The whole game scene on the virtual clock: the services, the ads on
/// scripted local SDKs (interstitials off unless a test turns them on), the
/// record, the level flow of the shipped assets and every screen. Tests
/// act through the screens' elements as a finger would.
class GameFixture : public adstest::AdsFixture {
 protected:
  GameFixture() {
    PanelWinLose::IsShow = PanelPause::IsShow = PanelRating::IsShow = false;
    PanelNoInternet::IsShow = PanelSetting::IsShow = false;
    PanelRating::SetIsCallShowRate(false);
    SetRemote("inter_ad_on_off", false);
    // The rating prompt stays away unless a test asks for it.
    SetRemoteLong("level_show_rate", 1000);
  }
  // The screens' flags outlive the screens; the next test starts with none up.
  ~GameFixture() override {
    PanelWinLose::IsShow = PanelPause::IsShow = PanelRating::IsShow = false;
    PanelNoInternet::IsShow = PanelSetting::IsShow = false;
  }

  /// Both tutorials done and `completed` the highest completed map, as
  /// after a few runs; then the game starts.
  void StartPlayed(int completed = 0) {
    store::SaveStore::Current().Set(SaveKeys::IsTutorial, false);
    store::SaveStore::Current().Set(SaveKeys::IsTutShop, false);
    StartGame([completed](SaveData& record) {
      record.MaxMapCompleted = completed;
      for (int m = 0; m <= completed; ++m) record.MapDataSave.push_back(m);
    });
  }

  /// A first launch: both tutorials pending, nothing recorded.
  void StartGame(const std::function<void(SaveData&)>& record = {}) {
    std::string assets = SourceDir() + "/assets";
    audio::AudioSystem::Of(vm.engine).SetClipFolder(assets + "/audio");
    Start();
    vm.engine.CreateObject("DataManager")->AddComponent<DataManager>();
    if (record) record(DataManager::Instance->SaveData);
    engine::GameObject* host = vm.engine.CreateObject("SoundManager");
    auto* sounds = host->AddComponent<SoundManager>();
    sounds->sfx_Pool.push_back(host->CreateChild("sfx")->AddComponent<audio::AudioSource>());
    sounds->musicAudio = host->CreateChild("music")->AddComponent<audio::AudioSource>();
    app::AppContext context;
    context.assetsDir = assets;
    ASSERT_TRUE(app::LevelMode::LoadFlow(vm.engine, context));
    ScreenRoot::Build(vm.engine, ScreenRoot::ScreenFiles(context.assetsDir + "/ui"));
    vm.Run(0.5);
  }

  bool Shown(const std::string& target) { return app::FindScriptTarget(target) != nullptr; }

  /// A press and a release on `target` (which must be shown), a frame each.
  void Tap(const std::string& target, int finger = 1) {
    Press(target, finger);
    Release(target, finger);
  }
  void Press(const std::string& target, int finger = 1) {
    engine::GameObject* o = app::FindScriptTarget(target);
    ASSERT_NE(o, nullptr) << target << " is not shown";
    at_[finger] = o->GetComponent<ui::RectTransform>()->CanvasCenter();
    vm.engine.input().PushPointer({finger, engine::PointerEvent::Phase::Down, at_[finger]});
    vm.Frame();
  }
  void Release(const std::string&, int finger = 1) {
    vm.engine.input().PushPointer({finger, engine::PointerEvent::Phase::Up, at_[finger]});
    vm.Frame();
  }

  std::string Text(const std::string& target) {
    engine::GameObject* o = app::FindScriptTarget(target);
    return o && o->GetComponent<ui::Text>() ? o->GetComponent<ui::Text>()->text : "(not shown)";
  }
  bool Interactable(const std::string& target) {
    engine::GameObject* o = app::FindScriptTarget(target);
    return o && o->GetComponent<ButtonBase>() && o->GetComponent<ButtonBase>()->interactable;
  }

  ChacracterBase* Rider() { return CharacterManager::Instance->CZCharacter(); }
  void WaitForRider() {
    for (int i = 0; i < 30 && !(Rider() && Rider()->gameObject().activeInHierarchy()); ++i)
      vm.Frame();
    ASSERT_TRUE(Rider() && Rider()->gameObject().activeInHierarchy());
  }
  /// The rider crosses the current map's finish.
  void Finish() {
    WaitForRider();
    auto* finish = MapController::Instance->czMap->gameObject().GetComponentInChildren<FinishPos>();
    ASSERT_NE(finish, nullptr);
    physics::Collider2D* wheel = nullptr;
    for (Movement* m : Movers()) wheel = m->GetComponent<physics::Collider2D>();
    ASSERT_NE(wheel, nullptr);
    finish->OnTriggerEnter2D(*wheel);
  }
  void Die() {
    WaitForRider();
    Rider()->Die();
  }
  /// A win of the current level seen through: the finish, the result screen.
  void WinAndWait() {
    Finish();
    vm.Run(1.5);
    ASSERT_TRUE(PanelWinLose::IsShow);
  }

  int CzLevel() const { return GamePlay::Instance->CzLevel; }
  int64_t Coins() const { return DataManager::Instance->SaveData.Coin; }
  void QueueRewarded(sdk::ShowOutcome outcome) {
    Mediation().Script().QueueShow(sdk::AdKind::Rewarded, outcome);
  }
  /// Names of the analytics events logged so far that start with `prefix`.
  int Logged(const std::string& name) {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const auto& e) { return e.name == name; }));
  }

 private:
  std::vector<Movement*> Movers() {
    std::vector<Movement*> found;
    Rider()->gameObject().GetComponentsInChildren(found, true);
    return found;
  }
  std::map<int, engine::Vec2> at_;
};

}  // namespace uitest
