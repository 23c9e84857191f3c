/*
 * Alternates the medium rectangle with the ordinary banner and sizes the screen zone reserved for
 * them. `Show` starts either the repeating cycle or a plain banner, depending on the remote switch
 * and the rating flag. Each round of the cycle opens the rectangle and starts a timer that swaps
 * the banner back in. The ads themselves are shown through `AdsManager`, so most methods do
 * nothing without it.
 */
#include "ads/BannerAdsController.h"

#include "ads/AdsManager.h"
#include "ads/RemoteValues.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "uistate/PanelRatingState.h"

using engine::Log;
using services::EnumRemoteVarible;

namespace {
constexpr float kMrecZoneMargin = 400.0f;

}  // namespace

void BannerAdsController::Describe(content::TypeBuilder<BannerAdsController>& t) {
  t.Field("_nativeBannerZone", &BannerAdsController::_nativeBannerZone)
      .Field("_mrecBannerZone", &BannerAdsController::_mrecBannerZone)
      .Field("_nativeBannerRect", &BannerAdsController::_nativeBannerRect)
      .Field("_canvasRect", &BannerAdsController::_canvasRect);
}

void BannerAdsController::Awake() {
  I.Set(this);
}

void BannerAdsController::Start() {
  if (!AdsManager::Instance || !_nativeBannerRect || !_canvasRect) return;
  float mrec = AdsManager::Instance->GetMRecPixelSize().second;
  auto screen = static_cast<float>(render::Screen::height);
  float canvas = _canvasRect->size().y;
  // Converts the rectangle's height from screen pixels to canvas units and adds the margin. A 750
  // pixel rectangle on a 2400 pixel screen with a canvas 1920 high gives 600 + 400 = 1000.
  float zone = canvas * mrec / screen + kMrecZoneMargin;
  _nativeBannerRect->sizeDelta.y = zone;
  Log::Debugf("mrecSize {}", mrec);
  Log::Debugf("screenSize {}", screen);
  Log::Debugf("canvasSize {}", canvas);
  Log::Debugf("sizeZone {}", zone);
}

void BannerAdsController::Show() {
  if (!AdsManager::IsRemoveAds()) ShowBannerCustomRefresh();
}

void BannerAdsController::ShowBannerCustomRefresh() {
  // Ends a cycle and close timer from an earlier call; otherwise two cycles would open and close
  // the rectangle against each other.
  StopAllCoroutines();
  if (RemoteValues::Bool(EnumRemoteVarible::mrec_banner_on_off) &&
      PanelRatingState::IsCallShowRate())
    StartCoroutine(MrecCycle(), "MrecCycle");
  else if (AdsManager::Instance)
    AdsManager::Instance->ShowBanner();
}

engine::Routine BannerAdsController::MrecCycle() {
  // The instance is looked up again each round, so the cycle ends once `AdsManager` is gone.
  while (AdsManager* ads = AdsManager::Instance) {
    if (ads->IsMrecLoaded()) {
      ads->HideBanner();
      ads->ShowMRec(sdk::AdViewPosition::TopCenter, "");
      if (_mrecBannerZone) _mrecBannerZone->SetActive(true);
    } else {
      // Nothing loaded yet: this round requests the rectangle and a later one can show it.
      ads->LoadMREC();
    }
    // Runs beside the cycle, so closing does not lengthen the round. With a close time of 20 and a
    // refresh time of 60, the rectangle shows for 20 seconds and the banner for the other 40.
    StartCoroutine(CloseAfter(static_cast<double>(
                       RemoteValues::Long(EnumRemoteVarible::time_auto_close_mrec_banner))),
                   "CloseMrecBanner");
    co_await engine::WaitForSecondsRealtime(
        static_cast<double>(RemoteValues::Long(EnumRemoteVarible::time_refresh_mrec_banner)));
  }
}

engine::Routine BannerAdsController::CloseAfter(double seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  CloseMrecBanner();
}

void BannerAdsController::CloseMrecBanner() {
  if (!AdsManager::Instance) return;
  AdsManager::Instance->HideMRec();
  if (_mrecBannerZone) _mrecBannerZone->SetActive(false);
  // Brings back the banner that `MrecCycle` hid when it opened the rectangle.
  AdsManager::Instance->ShowBanner();
}

void BannerAdsController::HideMrecBanner() {
  // Stopped first, or the cycle would open the rectangle again at its next round. The ordinary
  // banner remains on screen afterwards.
  StopAllCoroutines();
  CloseMrecBanner();
}

void BannerAdsController::Hide() {
  if (!AdsManager::Instance) return;
  AdsManager::Instance->HideMRec();
  AdsManager::Instance->HideBanner();
}

// Switches the zone object and leaves the ads alone. `AdsManager` calls the method of this name on
// `NativeOverlayCollapController`, not this one.
void BannerAdsController::ActiveBannerZone() {
  if (_nativeBannerZone) _nativeBannerZone->SetActive(true);
}

void BannerAdsController::DeActiveBannerZone() {
  if (_nativeBannerZone) _nativeBannerZone->SetActive(false);
}
