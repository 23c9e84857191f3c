/*
 * Keeps at most one app-open ad ready to show. `LoadAd` drops the held ad and asks the network for
 * another, `Loaded` stores the answer with its expiry time and subscribes the handlers, and
 * `ShowAd` plays it if both the network and the clock allow. Closing a shown ad loads the next
 * one, so after the first `LoadAd` each normal showing renews the stock. A load that fails is only
 * logged and leaves nothing held.
 */
#include "ads/AdmobAOAManager.h"

#include "ads/AdsManager.h"
#include "ads/RemoteValues.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/AnalyticsManager.h"

using engine::Log;
using services::EnumRemoteVarible;

void AdmobAOAManager::Awake() {
  I.Set(this);
}

int64_t AdmobAOAManager::NowUtcMillis() const {
  return gameObject().engine()->dateTime().UtcMillis();
}

std::string AdmobAOAManager::GetID() const {
  return RemoteValues::String(EnumRemoteVarible::OPEN_AD_UNIT_ID);
}

void AdmobAOAManager::LoadAd() {
  if (_appOpenAd) DestroyAd();
  Log::Debug("Loading app open ad.");
  _network->LoadAppOpenAd(GetID(), {},
                          _guard.Wrap([this](Ad ad, std::optional<sdk::NetworkAdError> error) {
                            Loaded(std::move(ad), std::move(error));
                          }));
}

void AdmobAOAManager::Loaded(Ad ad, std::optional<sdk::NetworkAdError> error) {
  if (error) {
    Log::Error("App open ad failed to load an ad with error : " + error->ToString());
    return;
  }
  if (!ad) {
    Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
    return;
  }
  Log::Debug("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
  _appOpenAd = std::move(ad);
  // The lifetime counts from the arrival of the ad, not from the request: 4 * 60 * 60 * 1000 gives
  // 14,400,000 ms. `ShowAd` compares with a strict less-than, so the ad is refused from that exact
  // millisecond on.
  _expireTime = NowUtcMillis() + TIMEOUT_MILLIS;
  // `ad` was moved from just above and is null here, so the handlers must go through the member.
  RegisterHandlers(*_appOpenAd);
}

void AdmobAOAManager::RegisterHandlers(sdk::NetworkFullScreenAd& ad) {
  // The handler is stored in an event of the ad itself, so it holds a plain reference; a captured
  // shared pointer would make the ad keep itself alive.
  ad.OnAdPaid.Subscribe(this, [&ad](const sdk::NetworkAdValue& v) {
    if (auto* analytics = services::AnalyticsManager::Instance.get())
      analytics->LogAdImpressionAdmob("AOA", v, ad.GetResponseInfo());
    Log::Debugf("App open ad paid {} {}.", v.Value, v.CurrencyCode);
  });
  ad.OnAdImpressionRecorded.Subscribe(this,
                                      [] { Log::Debug("App open ad recorded an impression."); });
  ad.OnAdClicked.Subscribe(this, [] { Log::Debug("App open ad was clicked."); });
  ad.OnAdFullScreenContentOpened.Subscribe(
      this, [] { Log::Debug("App open ad full screen content opened."); });
  ad.OnAdFullScreenContentClosed.Subscribe(this, _guard.Wrap([this] {
    Log::Debug("App open ad full screen content closed.");
    LoadAd();
    if (AdsManager::Instance) AdsManager::Instance->TimeCloseAOA = NowUtcMillis();
  }));
  ad.OnAdFullScreenContentFailed.Subscribe(this, [](const sdk::NetworkAdError& e) {
    Log::Error("App open ad failed to open full screen content with error : " + e.ToString());
  });
}

bool AdmobAOAManager::IsCanShowAds() const {
  return _appOpenAd && _appOpenAd->CanShowAd();
}

void AdmobAOAManager::ShowAd() {
  // Expiry is tested only here: `IsCanShowAds` can still answer true for an ad past its time. An
  // expired ad stays held until `LoadAd` or `DestroyAd` drops it.
  if (IsCanShowAds() && NowUtcMillis() < _expireTime) {
    Log::Debug("Showing app open ad.");
    _appOpenAd->Show(nullptr);
    return;
  }
  Log::Error("App open ad is not ready yet.");
}

void AdmobAOAManager::DestroyAd() {
  if (!_appOpenAd) return;
  Log::Debug("Destroying app open ad.");
  _appOpenAd->Destroy();
  _appOpenAd.reset();
}

void AdmobAOAManager::LogResponseInfo() const {
  if (_appOpenAd) Log::Debug(_appOpenAd->GetResponseInfo().ToString());
}
