/*
 * Drives a developer screen with a button for each kind of ad and a status line telling what was
 * last asked for. One table in ForEachButton pairs the buttons with their handlers, and AddEvent
 * and RemoveEvent both walk it. The handlers for banner-like views first clear the others through
 * HideViews, then call the manager that owns the wanted view. Managers are reached through their
 * global instances, which are checked first, so the screen also works in a run without ads.
 */
#include "app/PanelAdsDemo.h"

#include <fmt/format.h>

#include "ads/AdmobManager.h"
#include "ads/AdsBreak.h"
#include "ads/AdsManager.h"
#include "ads/NativeOverlayCollapController.h"
#include "core/DataManager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "services/AdjustManager.h"
#include "ui/ButtonBase.h"
#include "uistate/PanelRatingState.h"

namespace {
// The developer screen's own placement, so its requests are told apart in the log.
constexpr const char* kPlacement = "AdsDemo";
}  // namespace

// Being the one source of the pairs, this keeps what is added and what is removed in step; a new
// button needs a row here and a field in Describe.
void PanelAdsDemo::ForEachButton(const std::function<void(ButtonBase&, Handler)>& f) {
  const std::pair<engine::Ref<ButtonBase>&, Handler> buttons[] = {
      {btnInterstitial, &PanelAdsDemo::ShowInterstitial},
      {btnRewarded, &PanelAdsDemo::ShowRewarded},
      {btnBanner, &PanelAdsDemo::ShowBanner},
      {btnNativeBanner, &PanelAdsDemo::ShowNativeBanner},
      {btnMrec, &PanelAdsDemo::ToggleMrec},
      {btnOverlay, &PanelAdsDemo::ShowOverlay},
      {btnCollapsible, &PanelAdsDemo::ShowCollapsible},
      {btnAppOpen, &PanelAdsDemo::ShowAppOpen},
      {btnAdBreak, &PanelAdsDemo::StartAdBreak},
      {btnFakeInter, &PanelAdsDemo::ShowFakeInter}};
  for (const auto& [button, handler] : buttons)
    if (button) f(*button, handler);
}

void PanelAdsDemo::AddEvent() {
  PanelBase::AddEvent();
  ForEachButton([this](ButtonBase& b, Handler h) { b.AddEvent(ui::Action(this, h)); });
}

void PanelAdsDemo::RemoveEvent() {
  PanelBase::RemoveEvent();
  // The action is built from the same panel and handler as in AddEvent, so that it matches the one
  // added there.
  ForEachButton([this](ButtonBase& b, Handler h) { b.RemoveEvent(ui::Action(this, h)); });
}

void PanelAdsDemo::ShowInterstitial() {
  if (!AdsManager::Instance) return SetStatus("No ads in this run");
  SetStatus("Interstitial requested");
  // Capping is skipped so every tap asks again.
  AdsManager::Instance->ShowInterstitial([this] { SetStatus("Interstitial done"); }, kPlacement,
                                         true, false);
}

void PanelAdsDemo::ShowRewarded() {
  if (!AdsManager::Instance) return SetStatus("No ads in this run");
  SetStatus("Rewarded ad requested");
  AdsManager::Instance->ShowRewarded(
      [this] {
        // Coins are added in the reward callback, not at the tap, so a request alone pays nothing.
        if (DataManager::Instance) DataManager::Instance->SaveData.UpdateCoin(reward);
        SetStatus(fmt::format("Reward granted: +{} coins", reward));
      },
      kPlacement);
}

// The views belong to three separate managers, so each must be told to hide or its view would stay
// up beside the next one.
void PanelAdsDemo::HideViews() {
  if (AdsManager::Instance) AdsManager::Instance->HideMRec();
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->HideBanner();
  if (AdmobManager::Instance) AdmobManager::Instance->HideBanner();
}

void PanelAdsDemo::ShowBanner() {
  HideViews();
  // The native banner's handler makes the same ShowBanner call, and this flag is what differs, so
  // it has to be set first. Nothing here restores it: it keeps the last choice after the tap.
  services::AdjustManager::SetIsUserOrganic(true);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  SetStatus("Mediation banner (organic user)");
}

void PanelAdsDemo::ShowNativeBanner() {
  HideViews();
  services::AdjustManager::SetIsUserOrganic(false);
  if (AdsManager::Instance) AdsManager::Instance->ShowBanner();
  SetStatus("Native banner (attributed user)");
}

void PanelAdsDemo::ToggleMrec() {
  AdsManager* ads = AdsManager::Instance;
  if (!ads) return SetStatus("No ads in this run");
  // Read before HideViews, which hides the MREC: asked afterwards, the toggle could not tell that
  // it had been showing.
  bool show = !ads->IsMrecShow();
  HideViews();
  if (show) ads->ShowMRec(sdk::AdViewPosition::Centered, kPlacement);
  SetStatus(show ? "MREC shown" : "MREC hidden");
}

void PanelAdsDemo::ShowOverlay() {
  HideViews();
  // HideViews has just hidden this controller's banner, so a repeated tap hides it and shows it
  // again.
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->ShowBanner();
  SetStatus("Overlay cycle started");
}

void PanelAdsDemo::ShowCollapsible() {
  HideViews();
  if (AdmobManager::Instance) AdmobManager::Instance->ShowBanner();
  SetStatus("Direct-network banner slot on");
}

void PanelAdsDemo::ShowAppOpen() {
  if (AdsManager::Instance) AdsManager::Instance->ShowAOA(true);
  SetStatus("App-open ad requested");
}

void PanelAdsDemo::StartAdBreak() {
  // Breaks wait for the rating level; the test screen opens that gate.
  PanelRatingState::SetIsCallShowRate(true);
  if (AdsBreak::Instance) AdsBreak::Instance->StartAutoShowAd();
  SetStatus("Ad break timer started");
}

void PanelAdsDemo::ShowFakeInter() {
  if (AdsManager::Instance) AdsManager::Instance->ShowIntersFake();
  SetStatus("Fake interstitial");
}

void PanelAdsDemo::SetStatus(std::string text) {
  if (txtStatus) txtStatus->text = std::move(text);
}

// Binds template field names to members. Just the interstitial and rewarded buttons and the status
// text are required, so a template may carry a smaller set of buttons. `reward` is the number of
// coins ShowRewarded adds.
void PanelAdsDemo::Describe(content::TypeBuilder<PanelAdsDemo>& t) {
  t.Field("btnInterstitial", &PanelAdsDemo::btnInterstitial, content::Required)
      .Field("btnRewarded", &PanelAdsDemo::btnRewarded, content::Required)
      .Field("btnBanner", &PanelAdsDemo::btnBanner)
      .Field("btnNativeBanner", &PanelAdsDemo::btnNativeBanner)
      .Field("btnMrec", &PanelAdsDemo::btnMrec)
      .Field("btnOverlay", &PanelAdsDemo::btnOverlay)
      .Field("btnCollapsible", &PanelAdsDemo::btnCollapsible)
      .Field("btnAppOpen", &PanelAdsDemo::btnAppOpen)
      .Field("btnAdBreak", &PanelAdsDemo::btnAdBreak)
      .Field("btnFakeInter", &PanelAdsDemo::btnFakeInter)
      .Field("txtStatus", &PanelAdsDemo::txtStatus, content::Required)
      .Field("reward", &PanelAdsDemo::reward);
}
