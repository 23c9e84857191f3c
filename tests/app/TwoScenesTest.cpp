/*
 * Runs the app several times in one process and checks after each run that the static pointers are
 * null and the static events have no handlers. Such statics outlive a run, so a leftover pointer
 * could lead the next run to a destroyed component, and a leftover handler could be called on one.
 * Instances and Handlers take a fresh reading, ExpectNothingLeft compares it with nothing, and the
 * test calls that before, between and after the runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameLevel.h"
#include "ads/AdmobAOAManager.h"
#include "ads/AdmobManager.h"
#include "ads/AdsBreak.h"
#include "ads/AdsManager.h"
#include "ads/BannerAdsController.h"
#include "ads/GoogleMobileAdsConsentController.h"
#include "ads/GoogleMobileAdsController.h"
#include "ads/NativeBannerController.h"
#include "ads/NativeOverlayCollapController.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "audio/AudioSourceEventControl.h"
#include "audio/SoundManager.h"
#include "core/AccessSettings.h"
#include "core/CharacterSpawner.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/GamePlay.h"
#include "core/MapController.h"
#include "core/SourceDir.h"
#include "level/goals/FinishPos.h"
#include "rewards/PanelDailyReward.h"
#include "rewards/PanelLuckyPopup.h"
#include "rewards/ShopControl.h"
#include "rewards/UISelectItem.h"
#include "rewards/UIWheelSelectItem.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/Movement.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/NotificationHelper.h"
#include "services/RemoteConfigControl.h"
#include "tracking/BFAttribution.h"
#include "tracking/BFFirebase.h"
#include "ui/ButtonBase.h"
#include "ui/Control.h"
#include "ui/InAppReview.h"
#include "ui/KeyRemap.h"
#include "ui/PanelRating.h"
#include "ui/PanelSetting.h"
#include "ui/PanelWatch.h"
#include "ui/PanelWinLose.h"
#include "ui/PopupReward.h"
#include "ui/SavedSwitch.h"
#include "ui/UIManager.h"
#include "uistate/Screens.h"
#include "uistate/UICoinEvents.h"

namespace {

// The pointer's type is dropped so that unrelated components fit in one list. It is only compared
// with null, which survives the conversion, and must not be followed, as its component may be
// gone.
struct Held {
  const char* name;
  const void* instance;
};

// Every long-lived component others reach through a static, as it is held now.
std::vector<Held> Instances() {
  // Listed by hand: a component with a new static pointer has to be added here, or a leftover in
  // it goes unnoticed. The values are copied at the time of the call, so a list kept across a run
  // would show the old state.
  return {
      {"AdmobAOAManager", AdmobAOAManager::I},
      {"AdmobManager", AdmobManager::Instance},
      {"AdsBreak", AdsBreak::Instance},
      {"AdsManager", AdsManager::Instance},
      {"BannerAdsController", BannerAdsController::I},
      {"GoogleMobileAdsConsentController",
       Orvanel::GoogleMobileAds::GoogleMobileAdsConsentController::Instance},
      {"GoogleMobileAdsController", Orvanel::GoogleMobileAds::GoogleMobileAdsController::Instance},
      {"NativeBannerController", NativeBannerController::I},
      {"NativeOverlayCollapController", NativeOverlayCollapController::I},
      {"SoundManager", SoundManager::Instance},
      {"CharacterSpawner", CharacterSpawner::Current},
      {"DataManager", DataManager::Instance},
      {"GameManager", GameManager::Instance},
      {"GamePlay", GamePlay::Instance},
      {"MapController", MapController::Instance},
      {"CharacterManager", CharacterManager::Instance},
      {"AdjustManager", services::AdjustManager::Instance},
      {"AnalyticsManager", services::AnalyticsManager::Instance},
      {"FirebaseManager", services::FirebaseManager::Instance},
      {"NotificationHelper", services::NotificationHelper::Instance},
      {"RemoteConfigControl", services::RemoteConfigControl::Instance},
      {"Control", Control::Instance},
      {"InAppReview", InAppReview::Instance},
      {"KeyRemap", KeyRemap::Current},
      {"UIManager", UIManager::Instance},
      {"Screens", Screens::Current}};
}

// Every static event, by the number of live handlers it holds.
std::vector<std::pair<const char*, size_t>> Handlers() {
  // A component can clear its own static pointer and still leave a handler subscribed, which is
  // why this list is needed beside Instances. Only counts are taken, so a failure names the event
  // but not who stayed on it.
  return {{"OnSource", AudioSourceEventControl::OnSource.Count()},
          {"OffSource", AudioSourceEventControl::OffSource.Count()},
          {"AccessSettings::Changed", AccessSettings::Changed.Count()},
          {"LevelStarted", GamePlay::LevelStarted.Count()},
          {"ActionSpawnNormalMap", MapController::ActionSpawnNormalMap.Count()},
          {"ActionSpawnBounsMap", MapController::ActionSpawnBounsMap.Count()},
          {"ActionWin", FinishPos::ActionWin.Count()},
          {"AcSelectCharacter", ShopControl::AcSelectCharacter.Count()},
          {"AcSelectWheel", ShopControl::AcSelectWheel.Count()},
          {"Jumped", Movement::Jumped.Count()},
          {"LoseScreenDue", ChacracterBase::LoseScreenDue.Count()},
          {"AdjustManager::OnInitDone", services::AdjustManager::OnInitDone.Count()},
          {"FirebaseManager::OnInitDone", services::FirebaseManager::OnInitDone.Count()},
          {"OnFetchDone", services::RemoteConfigControl::OnFetchDone.Count()},
          {"OnFirebaseInitialized", Brightfold::BFFirebase::OnFirebaseInitialized.Count()},
          {"OnChangePrivacyButtonStatus",
           Orvanel::GoogleMobileAds::GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus
               .Count()},
          {"DimmedTapped", ButtonBase::DimmedTapped.Count()},
          {"OnRatePopup", PanelRating::OnRatePopup.Count()},
          {"OffRatePopup", PanelRating::OffRatePopup.Count()},
          {"OnSettingPopup", PanelSetting::OnSettingPopup.Count()},
          {"OffSettingPopup", PanelSetting::OffSettingPopup.Count()},
          {"BackAsked", PanelWatch::BackAsked.Count()},
          {"WatchAsked", PanelWinLose::WatchAsked.Count()},
          {"WatchOver", PanelWinLose::WatchOver.Count()},
          {"OnPopup", PopupReward::OnPopup.Count()},
          {"OffPopup", PopupReward::OffPopup.Count()},
          {"SavedSwitch::Changed", SavedSwitch::Changed.Count()},
          {"UpdateCoin", UICoinEvents::UpdateCoin.Count()},
          {"OnDailyPopup", PanelDailyReward::OnDailyPopup.Count()},
          {"OffDailyPopup", PanelDailyReward::OffDailyPopup.Count()},
          {"OnLuckyPopup", PanelLuckyPopup::OnLuckyPopup.Count()},
          {"OffLuckyPopup", PanelLuckyPopup::OffLuckyPopup.Count()},
          {"UISelectItem::Unselect", UISelectItemBase::Unselect.Count()},
          {"UIWheelSelectItem::Unselect", UIWheelSelectItemBase::Unselect.Count()}};
}

void ExpectNothingLeft(const std::string& after) {
  // EXPECT rather than ASSERT lets one call report the leftovers of both lists together; the text
  // in after tells which run they came from.
  for (const Held& h : Instances()) EXPECT_EQ(h.instance, nullptr) << h.name << " after " << after;
  for (const auto& [name, count] : Handlers())
    EXPECT_EQ(count, 0u) << name << " keeps handlers after " << after;
}

int RunGame(const std::vector<std::string>& args) {
  // Goes through the app's entry inside this process, since the statics under test would vanish
  // together with a child process.
  return app::GameApp::Main(app::AppOptions::Parse(args));
}

// The boot scene gives way to the game scene, a level is replayed, another
// is restarted after a death, all in one process: each end leaves no
// component reachable through a static and no handler behind.
TEST(TwoScenes, EachEndLeavesNoInstanceOrHandlerAndTheNextStartsClean) {
  // One folder serves both app runs, so the second starts from whatever the first one saved. It is
  // not emptied beforehand, and create_directories accepts a folder that is already there.
  const std::string data = (std::filesystem::path(::testing::TempDir()) / "two_scenes").string();
  std::filesystem::create_directories(data);
  // The starting point: without it, a handler attached while the program loads would be blamed on
  // the first run.
  ExpectNothingLeft("nothing ran");
  EXPECT_EQ(RunGame({"--headless", "--data-dir", data, "--seconds", "8"}), 0);
  ExpectNothingLeft("the boot and the home screen");
  const std::string replay = SourceDir() + "/assets/replays/map-1.json";
  EXPECT_EQ(RunGame({"--headless", "--data-dir", data, "--replay", replay}), 0);
  ExpectNothingLeft("a replayed level");
  {
    // The block ends the level's life before the last check; while it is alive the statics are
    // rightly set, as the use of GamePlay::Instance shows.
    apptest::GameLevel level;
    ASSERT_EQ(level.error, "");
    level.Start(1);
    level.rider()->Die();
    level.Steps(3);
    GamePlay::Instance->RePlayLevel();
    level.Steps(10);
    // The rider is asked for again after the restart, not kept from before it, so the check is
    // made on the one now in the level.
    EXPECT_FALSE(level.rider()->IsDie());
  }
  ExpectNothingLeft("a level restarted after a death");
}

}  // namespace
