/*
 * Requests native ads on a timer, keeps the latest one and lays it out in a panel. OnEnable starts
 * the request routine, the load callback stores the ad and raises nativeAdLoaded, and the next
 * Update consumes that flag and fills the panel. Impressions and clicks are reported once in total
 * and once more for each screen flag that is set.
 */
#include "ads/NativeAdsUI.h"

#include "ads/AdmobManager.h"
#include "ads/AdsAnalytics.h"
#include "ads/AdsManager.h"
#include "ads/NativeAdLayout.h"
#include "ads/NativeAdRefresh.h"
#include "ads/RemoteValues.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"

using engine::Log;
using services::EnumRemoteVarible;

void NativeAdsUI::Describe(content::TypeBuilder<NativeAdsUI>& t) {
  t.Field("_content", &NativeAdsUI::_content, content::Required)
      .Field("_icon", &NativeAdsUI::_icon)
      .Field("_adChoices", &NativeAdsUI::_adChoices)
      .Field("_adHeadline", &NativeAdsUI::_adHeadline)
      .Field("_adCallToAction", &NativeAdsUI::_adCallToAction)
      .Field("_adAdvertiser", &NativeAdsUI::_adAdvertiser)
      .Field("_loading", &NativeAdsUI::_loading)
      .Field("_inHome", &NativeAdsUI::_inHome)
      .Field("_inDaily", &NativeAdsUI::_inDaily)
      .Field("_inSpin", &NativeAdsUI::_inSpin)
      .Field("_inWinLose", &NativeAdsUI::_inWinLose)
      .Field("_inPause", &NativeAdsUI::_inPause)
      .Field("_inListLevel", &NativeAdsUI::_inListLevel)
      .Field("_inShop", &NativeAdsUI::_inShop)
      .Field("_inSetting", &NativeAdsUI::_inSetting);
}

std::string NativeAdsUI::GetID() const {
  return RemoteValues::String(EnumRemoteVarible::NATIVE_AD_UNIT_ID);
}

void NativeAdsUI::Start() {
  if (AdsManager::IsRemoveAds() || !RemoteValues::Bool(EnumRemoteVarible::native_ad_on_off)) {
    // Deactivating the whole object, not just _content, also keeps the loading indicator from
    // showing when no ad is wanted.
    gameObject().SetActive(false);
    return;
  }
  if (_content) _content->SetActive(false);
  if (_loading) _loading->SetActive(true);
}

void NativeAdsUI::OnEnable() {
  auto period = static_cast<double>(RemoteValues::Long(EnumRemoteVarible::native_refresh_time));
  // The time of the last request is passed by reference, so the routine can follow later changes,
  // and it outlives disabling. With a period of 30, a request at 100 and a re-enable at 110, the
  // next request comes at 130. The initial -999 makes the first request due at once for ordinary
  // periods.
  StartCoroutine(ads::RequestEvery(period, _timeRequestNative, [this] { RequestNativeAd(); }),
                 "RequestNativeAd");
}

void NativeAdsUI::RequestNativeAd() {
  nativeAdLoaded = false;
  // The time is recorded before the outcome is known, so a missing network or a failed load also
  // waits a full period before the next try.
  _timeRequestNative = engine::Time::TimeSinceStart();
  sdk::AdNetworkSdk* network = AdmobManager::Network();
  if (network) {
    _loader = network->CreateNativeAdLoader(GetID());
    _loader->OnNativeAdLoaded.Subscribe(
        this, _guard.Wrap([this](std::shared_ptr<sdk::NetworkNativeAd> ad) {
          nativeAd = std::move(ad);
          nativeAdLoaded = true;
          // The handler captures a raw pointer because it is held by the ad's own event; a
          // shared_ptr there would make the ad keep itself alive.
          nativeAd->OnPaidEvent.Subscribe(
              this, [ad = nativeAd.get()](const sdk::NetworkAdValue& v) {
                if (auto* analytics = services::AnalyticsManager::Instance.get())
                  analytics->LogAdImpressionAdmob("NATIVE", v, ad->GetResponseInfo());
                Log::Debugf("Native ad paid {} {}.", v.Value, v.CurrencyCode);
              });
        }));
    _loader->OnAdFailedToLoad.Subscribe(
        this, [](const sdk::NetworkAdError&) { Log::Debug("AdLoader_OnAdFailedToLoad"); });
    _loader->OnNativeAdImpression.Subscribe(this, _guard.Wrap([this] { OnImpression(); }));
    _loader->OnNativeAdClicked.Subscribe(this, _guard.Wrap([this] { OnClicked(); }));
    _loader->LoadAd({});
  }
  Log::Debug("RequestNativeAd");
}

void NativeAdsUI::Update() {
  if (!nativeAdLoaded) return;
  // Clearing the flag makes the layout run once per loaded ad and not every frame. A failed load
  // never raises it, so an ad already on the panel stays visible.
  nativeAdLoaded = false;
  if (_content) _content->SetActive(true);
  if (_loading) _loading->SetActive(false);
  ads::NativeAdLayout{_icon.get(), _adChoices.get(), _adHeadline.get(), _adCallToAction.get(),
                      _adAdvertiser.get()}
      .Fill(*nativeAd);
}

namespace {
// Ties a screen flag to its analytics suffix and to the suffix of its debug line. The two texts
// are separate because they differ in case for one entry: WinLose and Winlose.
struct ScreenFlag {
  bool NativeAdsUI::*flag;
  const char* name;
  const char* clickLine;
};
constexpr ScreenFlag kScreens[] = {
    {&NativeAdsUI::_inHome, "Home", "Home"},
    {&NativeAdsUI::_inDaily, "Daily", "Daily"},
    {&NativeAdsUI::_inSpin, "Spin", "Spin"},
    {&NativeAdsUI::_inWinLose, "WinLose", "Winlose"},
    {&NativeAdsUI::_inPause, "Pause", "Pause"},
    {&NativeAdsUI::_inListLevel, "ListLevel", "ListLevel"},
    {&NativeAdsUI::_inShop, "Shop", "Shop"},
    {&NativeAdsUI::_inSetting, "Setting", "Setting"},
};
}  // namespace

void NativeAdsUI::OnImpression() {
  Log::Debug("AdLoader_OnNativeAdImpression");
  LogAdsEvent("Displayed_Native_Total");
  // Flags are independent: a panel with _inHome and _inShop set sends Displayed_Native_Total, then
  // Displayed_Native_Home and Displayed_Native_Shop.
  for (const ScreenFlag& s : kScreens)
    if (this->*s.flag) LogAdsEvent(std::string("Displayed_Native_") + s.name);
}

void NativeAdsUI::OnClicked() {
  Log::Debug("AdLoader_OnNativeAdClicked");
  LogAdsEvent("Click_Native_Total");
  for (const ScreenFlag& s : kScreens) {
    if (!(this->*s.flag)) continue;
    LogAdsEvent(std::string("Click_Native_") + s.name);
    Log::Debug(std::string("AdLoader_OnNativeAdClicked_") + s.clickLine);
  }
}
