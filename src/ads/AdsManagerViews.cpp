/*
 * Creates, places, shows and hides the banner and the medium rectangle, and reports on
 * connectivity. Both formats are created shortly after set-up and again after a failed load.
 * Showing is checked against the remove-ads value and a remote switch, while hiding is not.
 * Organic users get the mediation banner and others the native one, so showing and hiding branch
 * on the same test. Sizes are held in density-independent units and turned into pixels with the
 * SDK's screen density.
 */
#include "ads/AdsAnalytics.h"
#include "ads/AdsManager.h"
#include "ads/NativeBannerController.h"
#include "ads/NativeOverlayCollapController.h"
#include "ads/RemoteValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Screen.h"
#include "platform/sdk/DeviceServices.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"

// The banner and medium-rectangle side of AdsManager.

using engine::Log;
using services::AdjustManager;
using services::EnumRemoteVarible;

namespace {
constexpr float kMRecWidthDp = 300.0f;
constexpr float kMRecHeightDp = 250.0f;
constexpr float kBannerHeightDp = 50.0f;

}  // namespace

std::string AdsManager::MRecUnit() {
  // The unit comes from the remote values, not from `AdsConfig` like the other units, and is
  // looked up on each call.
  return RemoteValues::String(EnumRemoteVarible::MREC_AD_UNIT_ID);
}

// --- banner --------------------------------------------------------------------

void AdsManager::SetUpBanners() {
  // A failed banner is tried again after the same half second each time, without the growing delay
  // of the full-screen ads.
  _sdk->Banner.OnAdLoadFailedEvent.Subscribe(
      this, [this](const std::string&, const sdk::MediationErrorInfo&) {
        Log::Debug("LoadFailedBannerad");
        StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadBanner), "LoadBanner");
      });
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadBanner), "LoadBanner");
}

void AdsManager::LoadBanner() {
  // The banner must exist before the calls below can style it. It gets an opaque black background
  // across the full screen width, with adaptive sizing off.
  _sdk->CreateBanner(_bannerAdUnitId, _defaultBannerPosition);
  _sdk->SetBannerExtraParameter(_bannerAdUnitId, "adaptive_banner", "false");
  _sdk->SetBannerBackgroundColor(_bannerAdUnitId, {0, 0, 0, 255});
  _sdk->SetBannerWidth(_bannerAdUnitId, static_cast<float>(render::Screen::width));
  if (_isShowBannerOnLoad) ShowBanner(_defaultBannerPosition);
}

void AdsManager::ShowBanner(sdk::AdViewPosition position) {
  _sdk->UpdateBannerPosition(_bannerAdUnitId, position);
  ShowBanner();
}

void AdsManager::ShowBanner() {
  Log::Debug("ShowBanner");
  if (IsRemoveAds() || !RemoteValues::Bool(EnumRemoteVarible::banner_ad_on_off)) return;
  if (AdjustManager::IsUserOrganic()) {
    _sdk->ShowBanner(_bannerAdUnitId);
    // Set for the mediation banner alone, so `BannerPixelHeight` stays 0 while the native banner
    // is up.
    _isBannerShow = true;
    return;
  }
  // Each controller is optional; a scene may have the banner, its zone, both or neither.
  if (NativeBannerController::I) NativeBannerController::I->ShowNativeBanner();
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->ActiveBannerZone();
}

void AdsManager::HideBanner() {
  if (AdjustManager::IsUserOrganic()) {
    _sdk->HideBanner(_bannerAdUnitId);
    _isBannerShow = false;
    return;
  }
  if (NativeBannerController::I) NativeBannerController::I->HideNativeBanner();
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->DeActiveBannerZone();
}

float AdsManager::BannerPixelHeight() const {
  return _isBannerShow ? BannerSlotHeight() : 0.0f;
}

float AdsManager::BannerSlotHeight() const {
  // At a density of 3 the banner takes 50 x 3 = 150 pixels.
  return kBannerHeightDp * _sdk->GetScreenDensity();
}

// --- medium rectangle -------------------------------------------------------------

void AdsManager::SetUpMRecs() {
  // This flag lets `ShowIntersFake` and the banner cycle of `BannerAdsController` use the
  // rectangle; until it is set they do without.
  _sdk->MRec.OnAdLoadedEvent.Subscribe(
      this, [this](const std::string&, const sdk::MediationAdInfo&) { _isMrecLoaded = true; });
  _sdk->MRec.OnAdLoadFailedEvent.Subscribe(
      this, [this](const std::string&, const sdk::MediationErrorInfo&) {
        StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadMREC), "LoadMREC");
      });
  _sdk->MRec.OnAdClickedEvent.Subscribe(
      this, [this](const std::string&, const sdk::MediationAdInfo&) { LogMRecEvent("Click"); });
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadMREC), "LoadMREC");
}

void AdsManager::LoadMREC() {
  _sdk->CreateMRec(MRecUnit(), _defaultMRECPosition);
}

void AdsManager::LogMRecEvent(const char* what) {
  // Each action is logged twice, by place and in total: a click at location "Home" gives
  // "Click_MREC_Home" and "Click_MREC_Total".
  LogAdsEvent(std::string(what) + "_MREC_" + _currentMrecLocation);
  LogAdsEvent(std::string(what) + "_MREC_Total");
}

void AdsManager::ShowMRec() {
  if (IsRemoveAds() || !RemoteValues::Bool(EnumRemoteVarible::mrec_ad_on_off)) return;
  _sdk->ShowMRec(MRecUnit());
  _isMrecShow = true;
  // The show call is made even before an ad has loaded, but a display is logged only when there is
  // one to see.
  if (_isMrecLoaded) LogMRecEvent("Displayed");
}

void AdsManager::ShowMRec(sdk::AdViewPosition viewPosition, const std::string& location) {
  // Set before the show call, because the display event logged there carries the location.
  _currentMrecLocation = location;
  _sdk->UpdateMRecPosition(MRecUnit(), viewPosition);
  ShowMRec();
}

void AdsManager::ShowMRec(float x, float y) {
  float density = _sdk->GetScreenDensity();
  // The SDK takes density-independent units, so pixels are divided by the density: x = 300 at
  // density 3 becomes 100.
  _sdk->UpdateMRecPosition(MRecUnit(), x / density, y / density);
  ShowMRec();
}

void AdsManager::HideMRec() {
  _sdk->HideMRec(MRecUnit());
  _isMrecShow = false;
}

std::pair<float, float> AdsManager::GetMRecPixelSize() const {
  float density = _sdk->GetScreenDensity();
  // At density 2 this is 600 x 500 pixels. `BannerAdsController` uses the height to size its zone.
  return {kMRecWidthDp * density, kMRecHeightDp * density};
}

// --- connectivity ------------------------------------------------------------------

bool AdsManager::CheckInternet() const {
  engine::Engine* e = gameObject().engine();
  // With no engine to ask, the device counts as online, so a missing service does not block
  // callers.
  return !e ||
         sdk::DeviceServices::Of(*e).os().Reachability() != sdk::NetworkReachability::NotReachable;
}

void AdsManager::TryToReInit() {
  // The initialised check keeps a running SDK from being started twice. A successful start arrives
  // in `OnSdkInitialized`, which sets up the formats.
  if (CheckInternet() && !_sdk->IsInitialized()) _sdk->InitializeSdk();
}

void AdsManager::ShowMessage(const std::string& msg) {
  Log::Debug("Toast: " + msg);
}

void AdsManager::UnsubscribeViews() {
  // Removes what `SetUpBanners` and `SetUpMRecs` subscribed; `OnDestroy` removes the revenue
  // events of both views itself.
  for (sdk::AdMediationSdk::ViewCallbacks* c : {&_sdk->Banner, &_sdk->MRec}) {
    c->OnAdLoadedEvent.Unsubscribe(this);
    c->OnAdLoadFailedEvent.Unsubscribe(this);
    c->OnAdClickedEvent.Unsubscribe(this);
  }
}
