/*
 * Drives one banner view of the direct network through creation, loading, showing and destruction.
 * `LoadBanner` creates the view on first use, requests an ad and leaves the view hidden; the
 * view's events then set `IsLoaded` and call `OnLoadSuccess` or `OnLoadFail`, where the owner
 * decides what to do next. Later loads reuse the same view until `DestroyBanner` releases it.
 * Showing and hiding without a view do nothing.
 */
#include "ads/AdmobBannerLoader.h"

#include "ads/AdsManager.h"
#include "ads/RemoteValues.h"
#include "platform/engine/Log.h"
#include "services/AnalyticsManager.h"
#include "uistate/PanelRatingState.h"

using engine::Log;
using services::EnumRemoteVarible;

void AdmobBannerLoader::OnDestroy() {
  DestroyBanner();
}

void AdmobBannerLoader::LoadBanner() {
  if (AdsManager::IsRemoveAds() || !RemoteValues::Bool(EnumRemoteVarible::banner_ad_on_off)) return;
  // The unit id is read and the handlers subscribed only when a view is created, so a changed
  // remote id takes effect after `DestroyBanner`, not on the next load.
  if (!_bannerView) CreateBannerView();
  sdk::NetworkAdRequest request;
  // The value matches the `Top` position the view is created with.
  if (_isCollapsible) request.AddExtra("collapsible", "top");
  Log::Debug("Loading banner ad.");
  // Cleared before the request so that a result from an earlier load does not count for this one;
  // a failed load leaves it false.
  IsLoaded = false;
  _bannerView->LoadAd(request);
  // A view that was already on screen is hidden too, so each reload needs a new `ShowBanner`.
  HideBanner();
}

void AdmobBannerLoader::CreateBannerView() {
  std::string unit =
      RemoteValues::String(_isCollapsible ? EnumRemoteVarible::BANNER_AD_UNIT_ID_COLLAPSIBLE
                                          : EnumRemoteVarible::BANNER_AD_UNIT_ID_NORMAL);
  Log::Debug("Creating banner view : " + unit);
  // `CreateBannerView` is public and may be called while a view exists; the old one has to be
  // destroyed before its pointer is overwritten.
  DestroyBanner();
  _bannerView = _network->CreateBannerView(unit, _network->FullWidthAdaptiveBannerSize(),
                                           sdk::NetworkAdPosition::Top);
  RegisterHandlers(*_bannerView);
  Log::Debug("Banner view created.");
}

void AdmobBannerLoader::RegisterHandlers(sdk::NetworkBannerView& view) {
  view.OnBannerAdLoaded.Subscribe(this, [this, &view] {
    // Set before `OnLoadSuccess` runs, so the callback already sees the banner as loaded.
    IsLoaded = true;
    Log::Debug("Banner view loaded an ad with response : " + view.GetResponseInfo().ToString());
    if (OnLoadSuccess) OnLoadSuccess();
  });
  view.OnBannerAdLoadFailed.Subscribe(this, [this](const sdk::NetworkAdError& e) {
    Log::Error("Banner view failed to load an ad with error : " + e.ToString());
    if (OnLoadFail) OnLoadFail();
  });
  view.OnAdPaid.Subscribe(this, [&view](const sdk::NetworkAdValue& v) {
    if (auto* analytics = services::AnalyticsManager::Instance.get())
      analytics->LogAdImpressionAdmob("BANNER", v, view.GetResponseInfo());
    Log::Debugf("Banner view paid {} {}.", v.Value, v.CurrencyCode);
  });
  view.OnAdImpressionRecorded.Subscribe(this,
                                        [] { Log::Debug("Banner view recorded an impression."); });
  view.OnAdClicked.Subscribe(this, [] { Log::Debug("Banner view was clicked."); });
  view.OnAdFullScreenContentOpened.Subscribe(
      this, [] { Log::Debug("Banner view full screen content opened."); });
  view.OnAdFullScreenContentClosed.Subscribe(
      this, [] { Log::Debug("Banner view full screen content closed."); });
}

void AdmobBannerLoader::ShowBanner() {
  // A call made while the rating panel is up is dropped, not remembered; the caller has to ask
  // again afterwards.
  if (!_bannerView || PanelRatingState::IsShow) return;
  Log::Debug("Showing banner view.");
  _bannerView->Show();
}

void AdmobBannerLoader::HideBanner() {
  if (!_bannerView) return;
  Log::Debug("Hiding banner view.");
  _bannerView->Hide();
}

void AdmobBannerLoader::DestroyBanner() {
  if (!_bannerView) return;
  Log::Debug("Destroying banner view.");
  _bannerView->Destroy();
  _bannerView.reset();
}
