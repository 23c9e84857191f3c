/*
 * Loads and shows the direct network's interstitial and rewarded ads, holding at most one of each.
 * `Init` has to run first, because both load methods return without effect until it has set
 * `_isInitialized`. Each kind follows the same path: load, store the answer, subscribe handlers,
 * show on request, and start a new load when a request finds nothing to show. They differ in
 * completion: the interstitial's callback waits in `_callBackCloseInters` for a close or a
 * failure, while the rewarded callback travels with the `Show` call and runs on the reward.
 */
#include "ads/AdmobManager.h"

#include "ads/AdmobAOAManager.h"
#include "ads/AdmobBannerLoader.h"
#include "ads/RemoteValues.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/AnalyticsManager.h"

using engine::Log;
using services::EnumRemoteVarible;

namespace {

// `format` is the label sent to analytics and `what` the wording of the log line; without
// analytics the payment is still logged.
void LogPaid(const char* format, const char* what, const sdk::NetworkAdValue& value,
             const sdk::NetworkFullScreenAd& ad) {
  if (auto* analytics = services::AnalyticsManager::Instance.get())
    analytics->LogAdImpressionAdmob(format, value, ad.GetResponseInfo());
  Log::Debugf("{} ad paid {} {}.", what, value.Value, value.CurrencyCode);
}

/// The events every full-screen ad logs the same way.
void RegisterCommonHandlers(sdk::NetworkFullScreenAd& ad, const engine::Component* owner,
                            const char* format, const char* what) {
  // The handlers run long after this function returns, so those that build their text from `name`
  // copy it. The paid handler keeps `format` and `what` as bare pointers, so callers must pass
  // text that outlives the ad, such as string literals.
  std::string name = what;
  ad.OnAdPaid.Subscribe(
      owner, [&ad, format, what](const sdk::NetworkAdValue& v) { LogPaid(format, what, v, ad); });
  ad.OnAdImpressionRecorded.Subscribe(owner,
                                      [name] { Log::Debug(name + " ad recorded an impression."); });
  ad.OnAdClicked.Subscribe(owner, [name] { Log::Debug(name + " ad was clicked."); });
  ad.OnAdFullScreenContentOpened.Subscribe(
      owner, [name] { Log::Debug(name + " ad full screen content opened."); });
}

}  // namespace

void AdmobManager::Awake() {
  Instance.Set(this);
}

void AdmobManager::Init() {
  // A repeated call changes nothing, so the banner callbacks are not reassigned and a ready
  // interstitial is not thrown away.
  if (_isInitialized) return;
  engine::Time::SetTimeScale(1);
  _network->SetRaiseAdEventsOnMainThread(true);
  _network->SetiOSAppPauseOnBackground(true);
  // Has to be set before `LoadInterstitial` below, which returns at once while it is false.
  _isInitialized = true;
  // The banner loader must be assigned before `Init` runs; one assigned later gets no load
  // callbacks from here.
  if (_bannerCollapsible) {
    _bannerCollapsible->OnLoadFail = [this] { OnBannerLoadFail(); };
    _bannerCollapsible->OnLoadSuccess = [this] { OnBannerLoadSuccess(); };
  }
  Log::Debug("REQUEST ADS");
  engine::Time::SetTimeScale(1);
  LoadInterstitial();
  if (AdmobAOAManager::I) AdmobAOAManager::I->LoadAd();
}

// --- interstitial ------------------------------------------------------------------

bool AdmobManager::IsCanShowInterstitial() const {
  return _interstitialAd && _interstitialAd->CanShowAd();
}

void AdmobManager::DestroyInterstitial() {
  if (!_interstitialAd) return;
  Log::Debug("Destroying interstitial ad.");
  _interstitialAd->Destroy();
  _interstitialAd.reset();
}

void AdmobManager::LoadInterstitial() {
  if (!_isInitialized) return;
  // The old ad goes before the request is sent, so until the answer arrives
  // `IsCanShowInterstitial` is false and a show request completes at once.
  DestroyInterstitial();
  Log::Debug("Loading interstitial ad.");
  _network->LoadInterstitialAd(RemoteValues::String(EnumRemoteVarible::INTER_IMAGE_AD_UNIT_ID), {},
                               _guard.Wrap([this](Ad ad, std::optional<sdk::NetworkAdError> error) {
                                 InterstitialLoaded(std::move(ad), std::move(error));
                               }));
}

void AdmobManager::InterstitialLoaded(Ad ad, std::optional<sdk::NetworkAdError> error) {
  if (error) {
    Log::Error("Interstitial ad failed to load an ad with error : " + error->ToString());
    return;
  }
  if (!ad) {
    Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
    return;
  }
  Log::Debug("Interstitial ad loaded with response : " + ad->GetResponseInfo().ToString());
  _interstitialAd = std::move(ad);
  // `ad` is null after the move above, so the handlers are subscribed through the member.
  RegisterInterstitialHandlers(*_interstitialAd);
}

void AdmobManager::ShowInterstitial(Callback callBackClose) {
  // A second ad cannot show over one still up, whose completion is pending.
  if (IsCanShowInterstitial() && !_callBackCloseInters) {
    // Stored before `Show`, so that a close or failure raised during that call already finds the
    // callback to run.
    _callBackCloseInters = std::move(callBackClose);
    Log::Debug("Showing interstitial ad.");
    _interstitialAd->Show(nullptr);
    return;
  }
  // Reached with no ad ready or with an earlier request still pending. In the second case this
  // caller's callback runs now, while the earlier one stays in `_callBackCloseInters` for its own
  // ad's close or failure.
  if (callBackClose) callBackClose();
  LoadInterstitial();
  Log::Error("Interstitial ad is not ready yet.");
}

void AdmobManager::CloseInterstitial() {
  // The slot is emptied before the callback runs. A second close or failure event then finds
  // nothing to run, and a callback that itself calls `ShowInterstitial` does not see its own
  // request as still pending.
  Callback done = std::exchange(_callBackCloseInters, nullptr);
  if (done) done();
}

void AdmobManager::RegisterInterstitialHandlers(sdk::NetworkFullScreenAd& ad) {
  RegisterCommonHandlers(ad, this, "INTERS", "Interstitial");
  // A replaced ad may still be on screen, and may outlive this component.
  ad.OnAdFullScreenContentClosed.Subscribe(this, _guard.Wrap([this] {
    Log::Debug("Interstitial ad full screen content closed.");
    CloseInterstitial();
  }));
  // A failure to open completes the request just like a close. Otherwise the caller would keep
  // waiting, and the occupied slot would turn down later interstitials.
  ad.OnAdFullScreenContentFailed.Subscribe(this, _guard.Wrap([this](const sdk::NetworkAdError& e) {
    Log::Error("Interstitial ad failed to open full screen content with error : " + e.ToString());
    CloseInterstitial();
  }));
}

// --- rewarded -------------------------------------------------------------------------

void AdmobManager::DestroyRewarded() {
  if (!_rewardedAd) return;
  Log::Debug("Destroying rewarded ad.");
  _rewardedAd->Destroy();
  _rewardedAd.reset();
}

// `Init` does not load a rewarded ad; unless something else calls this, the first `ShowRewarded`
// starts the load.
void AdmobManager::LoadRewarded() {
  if (!_isInitialized) return;
  DestroyRewarded();
  Log::Debug("Loading rewarded ad.");
  _network->LoadRewardedAd(RewardedAdUnitId, {},
                           _guard.Wrap([this](Ad ad, std::optional<sdk::NetworkAdError> error) {
                             RewardedLoaded(std::move(ad), std::move(error));
                           }));
}

void AdmobManager::RewardedLoaded(Ad ad, std::optional<sdk::NetworkAdError> error) {
  // An error wins over an ad, and an answer with neither is treated as a failure too; in both
  // cases `_rewardedAd` stays empty and the next `ShowRewarded` tries another load.
  if (error) {
    Log::Error("Rewarded ad failed to load an ad with error : " + error->ToString());
    return;
  }
  if (!ad) {
    Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
    return;
  }
  Log::Debug("Rewarded ad loaded with response : " + ad->GetResponseInfo().ToString());
  _rewardedAd = std::move(ad);
  RegisterRewardedHandlers(*_rewardedAd);
}

void AdmobManager::ShowRewarded(Callback callBack) {
  if (_rewardedAd && _rewardedAd->CanShowAd()) {
    Log::Debug("Showing rewarded ad.");
    // The callback is copied into the reward handler instead of a member, so it needs no pending
    // slot like the interstitial's. Closing the ad without a reward never runs it.
    _rewardedAd->Show(_guard.Wrap([callBack](const sdk::NetworkReward& reward) {
      if (callBack) callBack();
      Log::Debugf("Rewarded ad granted a reward: {} {}", reward.Amount, reward.Type);
    }));
    return;
  }
  // `callBack` is not kept for the ad being loaded here; the player's next request has to pass it
  // again.
  LoadRewarded();
  Log::Error("Rewarded ad is not ready yet.");
}

void AdmobManager::RegisterRewardedHandlers(sdk::NetworkFullScreenAd& ad) {
  RegisterCommonHandlers(ad, this, "REWARDED", "Rewarded");
  // Closing and failing only log, since the caller's completion hangs on the reward alone. These
  // handlers do not capture `this`, so unlike the interstitial's they need no guard.
  ad.OnAdFullScreenContentClosed.Subscribe(
      this, [] { Log::Debug("Rewarded ad full screen content closed."); });
  ad.OnAdFullScreenContentFailed.Subscribe(this, [](const sdk::NetworkAdError& e) {
    Log::Error("Rewarded ad failed to open full screen content with error : " + e.ToString());
  });
}
