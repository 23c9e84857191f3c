/*
 * Holds one native overlay ad and takes it from loading through rendering to destruction. LoadAd
 * drops the held ad and requests another, and Loaded stores the result and attaches the event
 * handlers. RenderAd then draws it at the bottom of the screen. IsLoaded and IsShowed are public
 * state by which the owner decides when to render and when to replace the ad.
 */
#include "ads/NativeOverlayAdView.h"

#include <functional>

#include "ads/AdmobManager.h"
#include "ads/RemoteValues.h"
#include "platform/engine/Log.h"
#include "platform/render/Screen.h"
#include "services/AnalyticsManager.h"

using engine::Log;

namespace {
constexpr double kHeightShare = 0.36;
}  // namespace

sdk::NetworkAdSize NativeOverlayAdView::RenderSize() {
  // The cast drops the fraction: a screen 1080 wide and 1999 high gives 719.64, so the size is
  // 1080 by 719.
  return {render::Screen::width, static_cast<int>(render::Screen::height * kHeightShare)};
}

void NativeOverlayAdView::LoadAd() {
  // Both flags are cleared before anything can return early, so without a network the view reports
  // nothing loaded and nothing shown.
  IsLoaded = false;
  IsShowed = false;
  if (_nativeOverlayAd) DestroyAd();
  Log::Debug("Loading native overlay ad.");
  sdk::AdNetworkSdk* network = AdmobManager::Network();
  if (!network) return;
  network->LoadNativeOverlayAd(
      RemoteValues::String(services::EnumRemoteVarible::NATIVE_OVERLAY_AD_UNIT_ID), {}, Option,
      _guard.Wrap([this](Ad ad, std::optional<sdk::NetworkAdError> error) {
        Loaded(std::move(ad), std::move(error));
      }));
}

void NativeOverlayAdView::Loaded(Ad ad, std::optional<sdk::NetworkAdError> error) {
  // On either failure IsLoaded stays false and no retry is made here; the owner has to call LoadAd
  // again.
  if (error) {
    Log::Error("Native Overlay ad failed to load an ad with error : " + error->ToString());
    return;
  }
  if (!ad) {
    Log::Error(
        "Unexpected error: Native Overlay ad load event fired with  null ad and null error.");
    return;
  }
  Log::Debug("Native Overlay ad loaded with response : " + ad->GetResponseInfo().ToString());
  _nativeOverlayAd = std::move(ad);
  IsLoaded = true;
  RegisterHandlers(*_nativeOverlayAd);
}

void NativeOverlayAdView::RegisterHandlers(sdk::NetworkNativeOverlayAd& ad) {
  // The ad is captured by reference, not by shared_ptr, so its own event does not keep it alive.
  ad.OnAdPaid.Subscribe(this, [&ad](const sdk::NetworkAdValue& v) {
    Log::Debugf("Native Overlay ad paid {} {}.", v.Value, v.CurrencyCode);
    if (auto* analytics = services::AnalyticsManager::Instance.get())
      analytics->LogAdImpressionAdmob("NATIVE", v, ad.GetResponseInfo());
  });
  ad.OnAdImpressionRecorded.Subscribe(
      this, [] { Log::Debug("Native Overlay ad recorded an impression."); });
  ad.OnAdClicked.Subscribe(this, [] { Log::Debug("Native Overlay ad was clicked."); });
  ad.OnAdFullScreenContentOpened.Subscribe(
      this, [] { Log::Debug("Native Overlay ad full screen content opened."); });
  ad.OnAdFullScreenContentClosed.Subscribe(
      this, [] { Log::Debug("Native Overlay ad full screen content closed."); });
}

void NativeOverlayAdView::RenderAd() {
  if (!_nativeOverlayAd) return;
  Log::Debug("Rendering Native Overlay ad.");
  _nativeOverlayAd->RenderTemplate(Style, RenderSize(), sdk::NetworkAdPosition::Bottom);
  IsShowed = true;
}

void NativeOverlayAdView::ShowAd() {
  if (!_nativeOverlayAd) return;
  Log::Debug("Showing Native Overlay ad.");
  _nativeOverlayAd->Show();
  IsShowed = true;
}

void NativeOverlayAdView::HideAd() {
  if (!_nativeOverlayAd) return;
  Log::Debug("Hiding Native Overlay ad.");
  // IsShowed stays true after hiding, so it means the ad has been used since the last load, not
  // that it is visible now.
  _nativeOverlayAd->Hide();
}

void NativeOverlayAdView::DestroyAd() {
  if (!_nativeOverlayAd) return;
  Log::Debug("Attempting to destroy Native Overlay ad.");
  Log::Debugf("Before Destroy: {}", std::hash<const void*>()(_nativeOverlayAd.get()));
  // The SDK object is told to destroy itself before the pointer is released, since dropping this
  // reference alone would not make that call. The flags are left as they are; LoadAd resets them.
  _nativeOverlayAd->Destroy();
  _nativeOverlayAd.reset();
  Log::Debug("After Destroy: True");
}
