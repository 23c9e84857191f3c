/*
 * Alternates the bottom area between the ordinary banner and a large native overlay. ShowBanner
 * starts a cycle that renders the overlay if one is loaded, closes it after a set time and repeats
 * after the refresh time. Closing a used overlay destroys it and loads the next, so the following
 * pass has one to show. HideBanner ends the cycle and clears the area.
 */
#include "ads/NativeOverlayCollapController.h"

#include "ads/AdsManager.h"
#include "ads/NativeOverlayAdView.h"
#include "ads/RemoteValues.h"
#include "core/GamePlay.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

using services::EnumRemoteVarible;

namespace {
// Added after the conversion from screen pixels, so it is in canvas units.
constexpr float kOverlayZoneMargin = 125.0f;

void ShowAdsBanner(bool show) {
  if (!AdsManager::Instance) return;
  show ? AdsManager::Instance->ShowBanner() : AdsManager::Instance->HideBanner();
}

}  // namespace

void NativeOverlayCollapController::Describe(
    content::TypeBuilder<NativeOverlayCollapController>& t) {
  t.Field("_nativeOverlayAdView", &NativeOverlayCollapController::_nativeOverlayAdView,
          content::Required)
      .Field("_nativeBannerZone", &NativeOverlayCollapController::_nativeBannerZone)
      .Field("_mrecBannerZone", &NativeOverlayCollapController::_mrecBannerZone)
      .Field("_nativeBannerRect", &NativeOverlayCollapController::_nativeBannerRect)
      .Field("_canvasRect", &NativeOverlayCollapController::_canvasRect);
}

void NativeOverlayCollapController::Awake() {
  I.Set(this);
}

void NativeOverlayCollapController::Start() {
  // The zone is the overlay's height on the canvas plus room for its frame.
  if (_nativeBannerRect && _canvasRect) {
    // The overlay height is in screen pixels and must be scaled to the canvas. With a screen 2000
    // high and a canvas 1000 high, the overlay is 720, which becomes 360; the margin makes the
    // zone 485 and its y position -242.5.
    auto overlay = static_cast<float>(NativeOverlayAdView::RenderSize().Height);
    float zone = overlay * _canvasRect->size().y / static_cast<float>(render::Screen::height) +
                 kOverlayZoneMargin;
    _nativeBannerRect->sizeDelta.y = zone;
    // y points down here: half the height up from the bottom anchor.
    _nativeBannerRect->SetAnchoredPosition({_nativeBannerRect->anchoredPosition().x, -zone / 2});
  }
  // The native banner takes the mediation banner's room, which the screens leave free.
  auto* bannerRect =
      _nativeBannerZone ? _nativeBannerZone->GetComponent<ui::RectTransform>() : nullptr;
  // Only the height is replaced; the width set on the rect is kept.
  if (bannerRect && AdsManager::Instance)
    bannerRect->Resize({bannerRect->sizeDelta.x, AdsManager::Instance->BannerSlotHeight()});
  if (_nativeOverlayAdView) _nativeOverlayAdView->LoadAd();
}

void NativeOverlayCollapController::ShowBanner() {
  if (AdsManager::IsRemoveAds()) return;
  // During a tutorial the player gets the plain banner, and no overlay cycle is started.
  if (GamePlay::Instance && (GamePlay::Instance->IsTutShop() || GamePlay::Instance->IsTutorial()))
    return ShowSmallBanner();
  _isShow = true;
  ShowBannerCustomRefresh();
}

void NativeOverlayCollapController::ShowSmallBanner() {
  if (AdsManager::IsRemoveAds()) return;
  _isShow = true;
  ShowAdsBanner(true);
}

void NativeOverlayCollapController::ShowBannerCustomRefresh() {
  // Ends any earlier cycle and pending close first; otherwise repeated calls would run several
  // cycles side by side.
  StopAllCoroutines();
  if (RemoteValues::Bool(EnumRemoteVarible::native_overlay_collap_on_off))
    StartCoroutine(OverlayCycle(), "OverlayCycle");
  else
    ShowAdsBanner(true);
}

engine::Routine NativeOverlayCollapController::OverlayCycle() {
  while (true) {
    if (_nativeOverlayAdView && _nativeOverlayAdView->IsLoaded) {
      _nativeOverlayAdView->RenderAd();
      if (_mrecBannerZone) _mrecBannerZone->SetActive(true);
      ShowAdsBanner(false);
    } else if (_nativeOverlayAdView) {
      // With nothing loaded, this pass only requests an ad, which can be shown on the next pass at
      // the earliest.
      _nativeOverlayAdView->LoadAd();
    }
    // The close is scheduled even if no overlay was rendered, and that is what brings the banner
    // up on such a pass. With a close time of 15 and a refresh time of 60, the overlay holds
    // seconds 0 to 15 and the banner 15 to 60. The close time must be the shorter one for this
    // pattern.
    StartCoroutine(CloseAfter(static_cast<double>(RemoteValues::Long(
                       EnumRemoteVarible::native_overlay_collap_time_auto_close))),
                   "CloseMrecBanner");
    co_await engine::WaitForSecondsRealtime(static_cast<double>(
        RemoteValues::Long(EnumRemoteVarible::native_overlay_collap_time_refresh)));
  }
}

engine::Routine NativeOverlayCollapController::CloseAfter(double seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  CloseMrecBanner();
}

void NativeOverlayCollapController::CloseMrecBanner() {
  HideAds();
  if (_mrecBannerZone) _mrecBannerZone->SetActive(false);
  ShowAdsBanner(true);
}

// An overlay that is loaded but not yet rendered is kept for a later pass. LoadAd clears IsShowed,
// so a second call in a row does nothing.
void NativeOverlayCollapController::HideAds() {
  // Each shown overlay is used once.
  if (!_nativeOverlayAdView || !_nativeOverlayAdView->IsShowed) return;
  _nativeOverlayAdView->DestroyAd();
  _nativeOverlayAdView->LoadAd();
}

void NativeOverlayCollapController::HideBanner() {
  _isShow = false;
  // Routines are stopped before hiding, because a pending CloseAfter would otherwise call
  // CloseMrecBanner and bring the banner back.
  StopAllCoroutines();
  HideAds();
  if (_mrecBannerZone) _mrecBannerZone->SetActive(false);
  ShowAdsBanner(false);
}

void NativeOverlayCollapController::ActiveBannerZone() {
  if (_nativeBannerZone) _nativeBannerZone->SetActive(true);
}

void NativeOverlayCollapController::DeActiveBannerZone() {
  if (_nativeBannerZone) _nativeBannerZone->SetActive(false);
}
