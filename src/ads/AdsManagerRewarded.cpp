/*
 * Loads rewarded ads, shows them on request and passes the earned reward to the caller.
 * `ShowRewarded` stores the callback and opens a ready ad, and `OnRewardedReceivedReward` runs it
 * when the SDK reports the reward. When no ad is ready, the request goes to the direct network or
 * to an interstitial, as configured. Failed loads are retried with growing delays, while a closed
 * ad is replaced after a short fixed one.
 */
#include "ads/AdsManager.h"

#include "ads/AdmobManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"

using engine::Log;
using services::AdjustManager;

// The rewarded ads of AdsManager.

// --- rewarded ads --------------------------------------------------------------------

void AdsManager::SetUpRewardedAds() {
  Subscribe(_sdk->Rewarded, true);
  // The reward event exists for this format alone, so it is subscribed here and not in the shared
  // `Subscribe`.
  _sdk->Rewarded.OnAdReceivedRewardEvent.Subscribe(
      this, [this](const std::string&, const sdk::MediationReward&, const sdk::MediationAdInfo&) {
        OnRewardedReceivedReward();
      });
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadRewardedAd), "LoadRewardedAd");
}

void AdsManager::LoadRewardedAd() {
  if (_sdk->IsInitialized()) _sdk->LoadRewardedAd(_rewardedAdUnitId);
}

void AdsManager::ShowRewarded(Callback callBack, const std::string& placement) {
  _rewardPlacement = placement;
  _isCanShowAOAWhenBackToGame = false;
  SendToken(&AdjustManager::REWARD_CALL_SHOW);
  LogAdEvent("rewarded_call_show", _rewardPlacement);
  if (_sdk->IsRewardedAdReady(_rewardedAdUnitId)) {
    SendToken(&AdjustManager::REWARD_AVAILABLE);
    LogAdEvent("rewarded_available", _rewardPlacement);
    // Closing the ad does not run this; the reward event does. It is stored before the show call
    // so that it is in place when events arrive.
    _callBackReward = std::move(callBack);
    _sdk->ShowRewardedAd(_rewardedAdUnitId);
    return;
  }
  // Holds its own copy of the callback, because a fall-back can finish long after this method has
  // returned. The clock moves too, so a fall-back ad counts for interstitial capping.
  auto grant = [this, callBack] {
    Run(callBack);
    _timeCloseAds = RealTime();
  };
  if (_isUseAdmobRewardBackFill && AdmobManager::Instance)
    AdmobManager::Instance->ShowRewarded(grant);
  // `true` skips the capping wait, and `false` marks it as an ordinary interstitial, so closing it
  // restarts the capping clock.
  if (_isUseInterWhenRewardFailed)
    ShowInterstitial(grant, "Use Inter When Reward Fail", true, false);
}

void AdsManager::OnRewardedLoaded() {
  Log::Debug("Rewarded ad loaded");
  _rewardedRetryAttempt = 0;
}

void AdsManager::OnRewardedLoadFailed() {
  ++_rewardedRetryAttempt;
  StartCoroutine(InvokeScaled(RetryDelay(_rewardedRetryAttempt), &AdsManager::LoadRewardedAd),
                 "LoadRewardedAd");
  SendToken(&AdjustManager::REWARD_LOAD_FAIL);
}

void AdsManager::OnRewardedDisplayed() {
  SendToken(&AdjustManager::REWARD_DISPLAYED);
  LogAdEvent("rewarded_displayed", _rewardPlacement);
}

void AdsManager::OnRewardedDisplayFailed() {
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadRewardedAd), "LoadRewardedAd");
  _isCanShowAOAWhenBackToGame = true;
}

void AdsManager::OnRewardedClicked() {
  Log::Debug("Rewarded ad clicked");
}

void AdsManager::OnRewardedReceivedReward() {
  // Runs a copy, since the callback may request another rewarded ad and so replace
  // `_callBackReward` while it is still executing.
  Callback reward = _callBackReward;
  Run(reward);
  _isCanShowAOAWhenBackToGame = true;
  SendToken(&AdjustManager::REWARD_COMPLETED);
  LogAdEvent("rewarded_ad_completed", _rewardPlacement);
}

void AdsManager::OnRewardedHidden() {
  // Closing a rewarded ad also restarts interstitial capping, so the two do not follow each other
  // directly.
  _timeCloseAds = RealTime();
  // Waits in real time, unlike the other reloads, so the next ad loads even if the game is paused
  // when this one closes.
  StartCoroutine(LoadRewardedAdAfterRealtime(kReloadDelay), "LoadRewardedAd");
  _isCanShowAOAWhenBackToGame = true;
}

engine::Routine AdsManager::LoadRewardedAdAfterRealtime(double seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  LoadRewardedAd();
}
