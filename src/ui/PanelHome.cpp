/*
 * Runs the home screen, from which the buttons lead to a run, the level list, the shop or a
 * pop-up. Opening it refreshes the progress text, the locks and the badges. While the shop
 * tutorial is due, the same test dims the held buttons, makes their handlers refuse and stops the
 * idle timer behind the play hint. The signals from the settings and the language choice are heard
 * only between `OnEnable` and `OnDisable`.
 */
#include "ui/PanelHome.h"

#include "platform/content/TypeBuilder.h"

#include <fmt/format.h>

#include "ads/AdsBreak.h"
#include "core/DataManager.h"
#include "core/GamePlay.h"
#include "core/LanguageChoice.h"
#include "core/MapController.h"
#include "platform/content/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/ui/AnimationPlayer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "services/AdjustManager.h"
#include "ui/ButtonBase.h"
#include "ui/HomeBadge.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelLevel.h"
#include "ui/PanelSetting.h"
#include "ui/ScreenServices.h"
#include "ui/ShopTutorial.h"
#include "ui/UIManager.h"

namespace {
// Home holds the player to the shop only while its tutorial can be done.
bool TutShop() {
  // Asked afresh at each use, so a handler refuses by the present state even if the dimming dates
  // from an earlier `ShowLocks`.
  return shoptutorial::Due();
}

bool Badge(const char* screen) {
  // A screen that is not found, or that is no `HomeBadge`, gives a null pointer here and so no
  // badge.
  auto* badge = dynamic_cast<HomeBadge*>(UIManager::Instance->Find(screen));
  return badge && badge->ShowsHomeBadge();
}
}  // namespace

void PanelHome::PlayGame() {
  if (TutShop()) return;
  UIManager::Instance->Hide<PanelHome>();
  UIManager::Instance->Show<PanelGamePlay>();
  int n = MapController::Instance->CountMap();
  int m = DataManager::Instance->SaveData.MaxMapCompleted + 1;
  // Levels count from 0, so the last is `n - 1`. With 30 maps, a highest completed of 11 starts
  // 12, while 29 would give 30 and is held to 29, the last level again.
  screens::StartLevel(m < n - 1 ? m : n - 1);
}

void PanelHome::ActiveMe(Callback callBack) {
  if (GamePlay::Instance) GamePlay::Instance->IsPlaying = false;
  PanelBase::ActiveMe(std::move(callBack));
  screens::PlayClip(animator.get(), Intro);
  // Progress counts the saved map entries, not the highest completed level: 7 entries among 30
  // maps read "7/30". A missing manager counts as 0.
  size_t passed = DataManager::Instance ? DataManager::Instance->SaveData.MapDataSave.size() : 0;
  int count = MapController::Instance ? MapController::Instance->CountMap() : 0;
  txtProgress->text = fmt::format("{}/{}", passed, count);
  ShowLocks();
  UpdateUiNoti();
}

void PanelHome::ShowLocks() {
  bool open = !TutShop();
  // The shop button is left out on purpose of the lock: it is the way through the tutorial, and
  // the hand pointing to it shows exactly while the others are held.
  for (ButtonBase* b : {btnPlay.get(), btnSelectMap.get(), btnDaily.get(), btnSpin.get()})
    b->SetState(open, content::Strings::Get("home.shop.locked"));
  HandShop->SetActive(!open);
}

void PanelHome::DeActiveMe(Callback callBack) {
  PanelBase::DeActiveMe(std::move(callBack));
  // The base switches the object off after its longest element animation, so the length of this
  // clip has no say in how long it can be seen.
  screens::PlayClip(animator.get(), Outro);
}

void PanelHome::UpdateUiNoti() {
  DailyNoti->SetActive(Badge("PanelDailyReward"));
  SpinNoti->SetActive(Badge("PanelLuckyPopup"));
}

void PanelHome::OnNative() {
  // For organic users neither this nor `OffNative` touches the view, so it stays as it was
  // authored.
  if (_nativeAds && !services::AdjustManager::IsUserOrganic()) _nativeAds->SetActive(true);
}

void PanelHome::OffNative() {
  if (_nativeAds && !services::AdjustManager::IsUserOrganic()) _nativeAds->SetActive(false);
}

void PanelHome::OpenSelectLevel() {
  if (TutShop()) return;
  UIManager::Instance->Hide<PanelHome>();
  UIManager::Instance->Show<PanelLevel>();
}

void PanelHome::OpenShop() {
  // Logged before the lookup, so the click counts even when there is no shop screen.
  screens::LogEvent("Click_shop");
  // Leaving home for a shop that is not there would leave an empty screen.
  if (!UIManager::Instance->Find("PanelShop"))
    return UIManager::Instance->ShowByName("PanelShop", {});
  UIManager::Instance->Hide<PanelHome>();
  UIManager::Instance->ShowByName("PanelShop", {});
}

void PanelHome::OpenDailyReward() {
  // Home is not hidden for the daily reward or the spin, unlike for the shop or the level list.
  if (!TutShop()) UIManager::Instance->ShowByName("PanelDailyReward", {});
}

void PanelHome::OpenLuckySpinPopup() {
  if (!TutShop()) UIManager::Instance->ShowByName("PanelLuckyPopup", {});
}

void PanelHome::OpenSetting() {
  UIManager::Instance->ShowSetting();
}

void PanelHome::Start() {
  PanelBase::Start();
  // Sits in `Start` and not in `ActiveMe`, so reopening home does not ask for it again.
  if (AdsBreak::Instance) AdsBreak::Instance->StartAutoShowAd();
}

void PanelHome::OnEnable() {
  // Subscriptions are keyed by `this`, so `OnDisable` must drop the same three signals; one left
  // behind would still act on a switched-off home.
  PanelSetting::OnSettingPopup.Subscribe(this, [this] { OffNative(); });
  PanelSetting::OffSettingPopup.Subscribe(this, [this] { OnNative(); });
  // The settings over it can change the language of the reasons it gives.
  LanguageChoice::Changed.Subscribe(this, [this] { ShowLocks(); });
}

void PanelHome::OnDisable() {
  PanelSetting::OnSettingPopup.Unsubscribe(this);
  PanelSetting::OffSettingPopup.Unsubscribe(this);
  LanguageChoice::Changed.Unsubscribe(this);
}

bool PanelHome::AnyInput() {
  const engine::Input& input = engine::Engine::Current().input();
  for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k)
    if (input.GetKey(static_cast<engine::Key>(k))) return true;
  // Touch and pointer count only while pressed; moving a pointer is not input and does not hold
  // the hint back.
  return ui::UiSystem::Current().router().PressedCount() > 0;
}

void PanelHome::ShowHandPlay(bool show) {
  HandPlay->SetActive(show);
  // Mirrors the hand's state, so `Update` switches the object only on a change and not on each
  // frame.
  isHandPlayActive = show;
}

void PanelHome::Update() {
  if (TutShop()) return;
  if (AnyInput()) {
    timer = 0;
    if (isHandPlayActive) ShowHandPlay(false);
    return;
  }
  // Unscaled time keeps the hint coming while game time is frozen. With `idleTime` 3 and frames of
  // 0.02 s the hand shows after about 150 frames without input; one press sets the count back to
  // 0.
  timer += engine::Time::UnscaledDeltaTime();
  if (timer >= idleTime && !isHandPlayActive) ShowHandPlay(true);
}

void PanelHome::AddEvent() {
  PanelBase::AddEvent();
  btnPlay->AddEvent(ui::Action(this, &PanelHome::PlayGame));
  btnSelectMap->AddEvent(ui::Action(this, &PanelHome::OpenSelectLevel));
  btnShop->AddEvent(ui::Action(this, &PanelHome::OpenShop));
  btnDaily->AddEvent(ui::Action(this, &PanelHome::OpenDailyReward));
  btnSpin->AddEvent(ui::Action(this, &PanelHome::OpenLuckySpinPopup));
  if (btnSetting) btnSetting->AddEvent(ui::Action(this, &PanelHome::OpenSetting));
}

void PanelHome::RemoveEvent() {
  // Must mirror `AddEvent` button for button, with the same handler, including the null test on
  // the optional settings button.
  PanelBase::RemoveEvent();
  btnPlay->RemoveEvent(ui::Action(this, &PanelHome::PlayGame));
  btnSelectMap->RemoveEvent(ui::Action(this, &PanelHome::OpenSelectLevel));
  btnShop->RemoveEvent(ui::Action(this, &PanelHome::OpenShop));
  btnDaily->RemoveEvent(ui::Action(this, &PanelHome::OpenDailyReward));
  btnSpin->RemoveEvent(ui::Action(this, &PanelHome::OpenLuckySpinPopup));
  if (btnSetting) btnSetting->RemoveEvent(ui::Action(this, &PanelHome::OpenSetting));
}

void PanelHome::Describe(content::TypeBuilder<PanelHome>& t) {
  // The required fields are used above without a null test; `animator`, `btnSetting` and
  // `_nativeAds` may be left out.
  t.Field("btnPlay", &PanelHome::btnPlay, content::Required)
      .Field("btnSelectMap", &PanelHome::btnSelectMap, content::Required)
      .Field("btnShop", &PanelHome::btnShop, content::Required)
      .Field("txtProgress", &PanelHome::txtProgress, content::Required)
      .Field("animator", &PanelHome::animator)
      .Field("btnDaily", &PanelHome::btnDaily, content::Required)
      .Field("btnSpin", &PanelHome::btnSpin, content::Required)
      .Field("btnSetting", &PanelHome::btnSetting)
      .Field("DailyNoti", &PanelHome::DailyNoti, content::Required)
      .Field("SpinNoti", &PanelHome::SpinNoti, content::Required)
      .Field("_nativeAds", &PanelHome::_nativeAds)
      .Field("HandShop", &PanelHome::HandShop, content::Required)
      .Field("HandPlay", &PanelHome::HandPlay, content::Required)
      .Field("Intro", &PanelHome::Intro)
      .Field("Outro", &PanelHome::Outro)
      .Field("idleTime", &PanelHome::idleTime)
      .Operation("PlayGame", &PanelHome::PlayGame);
}
