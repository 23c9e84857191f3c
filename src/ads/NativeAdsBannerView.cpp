/*
 * Requests native ads for the banner area and puts each loaded one on the panel. OnEnable starts
 * the request routine, whose requests each create a loader; the load callback just stores the ad
 * and raises _isNativeAdLoaded. Update picks up the flag on a later frame and fills the panel.
 * Requesting does not hide the content, so the previous ad stays visible while the next one loads.
 */
#include "ads/NativeAdsBannerView.h"

#include "ads/AdmobManager.h"
#include "ads/NativeAdLayout.h"
#include "ads/NativeAdRefresh.h"
#include "ads/RemoteValues.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::Log;
using services::EnumRemoteVarible;

void NativeAdsBannerView::Describe(content::TypeBuilder<NativeAdsBannerView>& t) {
  t.Field("_content", &NativeAdsBannerView::_content)
      .Field("_icon", &NativeAdsBannerView::_icon)
      .Field("_adChoices", &NativeAdsBannerView::_adChoices)
      .Field("_adHeadline", &NativeAdsBannerView::_adHeadline)
      .Field("_adHeadLineClickObject", &NativeAdsBannerView::_adHeadLineClickObject)
      .Field("_adCallToAction", &NativeAdsBannerView::_adCallToAction)
      .Field("_adCallToActionClickObject", &NativeAdsBannerView::_adCallToActionClickObject)
      .Field("_adAdvertiser", &NativeAdsBannerView::_adAdvertiser)
      .Field("_adAdvertiserClickObject", &NativeAdsBannerView::_adAdvertiserClickObject);
}

void NativeAdsBannerView::Start() {
  // Hidden until Update has a first ad to show.
  if (_content) _content->SetActive(false);
}

void NativeAdsBannerView::OnEnable() {
  auto period =
      static_cast<double>(RemoteValues::Long(EnumRemoteVarible::banner_native_refresh_time));
  // Enabling again soon after a request does not cause another at once: with a period of 30 and
  // the last request 10 seconds ago, the next comes in 20.
  StartCoroutine(ads::RequestEvery(period, _timeRequestNative, [this] { RequestNativeAd(); }),
                 "RequestNativeAd");
}

void NativeAdsBannerView::RequestNativeAd() {
  // An ad that arrived but was not yet put on the panel is passed over in favour of the new
  // request.
  _isNativeAdLoaded = false;
  // Recorded even when there is no network, so that attempt also counts towards the period.
  _timeRequestNative = engine::Time::TimeSinceStart();
  if (sdk::AdNetworkSdk* network = AdmobManager::Network()) {
    _loader = network->CreateNativeAdLoader(
        RemoteValues::String(EnumRemoteVarible::BANNER_NATIVE_AD_UNIT_ID));
    // Handlers are attached before LoadAd, so an early answer is not missed.
    _loader->OnNativeAdLoaded.Subscribe(
        this, _guard.Wrap([this](std::shared_ptr<sdk::NetworkNativeAd> ad) {
          _nativeAd = std::move(ad);
          _isNativeAdLoaded = true;
        }));
    _loader->OnNativeAdClicked.Subscribe(this, [] { Log::Debug("AdLoader_OnNativeAdClicked"); });
    _loader->OnNativeAdImpression.Subscribe(this,
                                            [] { Log::Debug("AdLoader_OnNativeAdImpression"); });
    _loader->LoadAd({});
  }
  Log::Debug("RequestNativeAd");
}

void NativeAdsBannerView::Update() {
  if (!_isNativeAdLoaded) return;
  // Cleared first, so each loaded ad fills the panel once and not on every frame.
  _isNativeAdLoaded = false;
  if (_content) _content->SetActive(true);
  // The label's parent is registered as the call-to-action object, so the area around the text
  // belongs to it too. With no label or no parent this is null, and NativeAdLayout falls back to
  // the label's own object, if there is one.
  engine::Transform* ctaParent = _adCallToAction ? _adCallToAction->transform().parent() : nullptr;
  ads::NativeAdLayout{_icon.get(),
                      _adChoices.get(),
                      _adHeadline.get(),
                      _adCallToAction.get(),
                      _adAdvertiser.get(),
                      _adHeadLineClickObject.get(),
                      ctaParent ? &ctaParent->gameObject() : nullptr,
                      _adAdvertiserClickObject.get()}
      .Fill(*_nativeAd);
}
