/*
 * Carries an interstitial request from the gate checks to its completion callback, and keeps an ad
 * loaded for the next one. `ShowInterstitial` either ends the request at once, shows the loaded
 * ad, or turns to a fall-back. In the shown case the callback waits in `_callBackInters` until the
 * SDK reports the ad hidden or failed to display. `_timeCloseAds` is the clock that capping is
 * measured from, and `isInterAutoShow` remembers which kind of request came last. The fake
 * interstitial is a panel with the medium rectangle on it, shown while game time stands still.
 */
#include "ads/AdsManager.h"

#include "ads/AdmobManager.h"
#include "ads/RemoteValues.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturate.h"
#include "platform/engine/Time.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"
#include "uistate/PanelRatingState.h"

using engine::Log;
using services::AdjustManager;
using services::AnalyticsManager;
using services::EnumRemoteVarible;

// The interstitials of AdsManager, the fake one included.

// --- interstitials -------------------------------------------------------------------

void AdsManager::SetUpInterstitials() {
  Subscribe(_sdk->Interstitial, false);
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
  Log::Debug("Load Full Ads");
  if (!_sdk->IsInitialized()) return;
  // A loaded ad is kept, so repeated calls from the retry and reload timers do not request
  // another.
  if (_sdk->IsInterstitialReady(_interstitialAdUnitId)) {
    Log::Debug("Load Full Ads - AdsIsReady - Not Load");
    return;
  }
  _sdk->LoadInterstitial(_interstitialAdUnitId);
}

bool AdsManager::PassedCapping(bool isInterSpecial) {
  // Recorded here for the display and hidden handlers, which get no request data from the SDK.
  isInterAutoShow = isInterSpecial;
  EnumRemoteVarible key = isInterSpecial ? EnumRemoteVarible::inter_ad_special_capping_time
                                         : EnumRemoteVarible::inter_ad_capping_time;
  // With a capping time of 30 and the last ad closed at second 100, requests pass from second 130
  // on. The clock starts at -999, so the first request passes for capping times up to 999 seconds.
  return RealTime() >= _timeCloseAds + static_cast<float>(RemoteValues::Long(key));
}

void AdsManager::ShowInterstitial(Callback actionDone, const std::string& placement,
                                  bool ignoreCapping, bool isInterSpecial) {
  // A request stopped here leaves no trace: no token, no event, and the stored placement stays as
  // it was.
  if (!RemoteValues::Bool(EnumRemoteVarible::inter_ad_on_off) ||
      !PanelRatingState::IsCallShowRate()) {
    Run(actionDone);
    return;
  }
  _intersPlacement = placement;
  SendToken(&AdjustManager::INTER_CALL_SHOW);
  LogAdEvent("inters_call_show", _intersPlacement);
  // Holds app-open ads back while the request is open; the refusal below, the fall-back path and
  // the display-failed and hidden handlers set it to true again.
  _isCanShowAOAWhenBackToGame = false;
  // Called even when `ignoreCapping` is set, because it also records the kind of request.
  bool passed = PassedCapping(isInterSpecial);
  if ((!passed && !ignoreCapping) || IsRemoveAds()) {
    _isCanShowAOAWhenBackToGame = true;
    Run(actionDone);
    return;
  }
  SendToken(&AdjustManager::INTER_PASSED_CAPPING_TIME);
  LogAdEvent("inters_passed_capping_time", _intersPlacement);
  // While one interstitial is on its way a second cannot show; replacing its
  // pending callback would leave the first request without its completion.
  if (_sdk->IsInterstitialReady(_interstitialAdUnitId) && !_callBackInters)
    ShowReadyInterstitial(std::move(actionDone));
  else
    NoInterstitialReady(std::move(actionDone));
}

void AdsManager::ShowReadyInterstitial(Callback actionDone) {
  SendToken(&AdjustManager::INTER_AVAILABLE);
  LogAdEvent("inters_available", _intersPlacement);
  Log::Debug("ad ready, show ad");
  // Stored before the show call, so the callback is already there if the SDK reports back during
  // that call.
  _callBackInters = std::move(actionDone);
  _sdk->ShowInterstitial(_interstitialAdUnitId);
}

void AdsManager::NoInterstitialReady(Callback actionDone) {
  LoadInterstitial();
  _isCanShowAOAWhenBackToGame = true;
  if (_isUseAdmobIntersBackFill && AdmobManager::Instance) {
    // The capping clock moves after the callback has run, so time spent in the callback does not
    // count towards the next capping period.
    AdmobManager::Instance->ShowInterstitial([this, actionDone] {
      Run(actionDone);
      _timeCloseAds = RealTime();
    });
    return;
  }
  // Without the direct-network manager the request still ends here, once.
  Run(actionDone);
  // Comes after the callback because the fake panel stops game time; it needs the direct-network
  // back-fill switched off.
  if (!_isUseAdmobIntersBackFill && _isShowMRECWhenIntersFailed) ShowIntersFake();
}

void AdsManager::OnInterstitialLoaded() {
  _interstitialRetryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailed() {
  // Counted up before the delay is worked out, so the first failure waits 2 seconds and the second
  // 4; a successful load resets the count.
  ++_interstitialRetryAttempt;
  StartCoroutine(InvokeScaled(RetryDelay(_interstitialRetryAttempt), &AdsManager::LoadInterstitial),
                 "LoadInterstitial");
  SendToken(&AdjustManager::INTER_LOAD_FAIL);
}

void AdsManager::OnInterstitialDisplayed() {
  bool separate = SeparateCapping();
  // Pauses the break countdown for special interstitials, and for all of them when the remote
  // switch for separate capping is on. `OnInterstitialHidden` uses the same test to start it
  // again.
  if (isInterAutoShow || separate) BreakTimerWanted.Raise(false);
  SendToken(&AdjustManager::INTER_DISPLAYED);
  LogAdEvent("inters_displayed", _intersPlacement);
  // Saved before the events below, so their numbers include this ad. Saturating keeps the count at
  // its maximum instead of overflowing.
  SetCountInterShowed(engine::SaturatingAdd(CountInterShowed(), 1));
  // Reports ordinary interstitials: 7 shown in total with 2 special ones gives the suffix 5.
  // Special ads are left out while separate capping is on.
  if (!(isInterAutoShow && separate) && AnalyticsManager::Instance)
    AnalyticsManager::Instance->LogEvent(
        "sum_ad_inter_displayed_" + std::to_string(CountInterShowed() - CountInterSpecialShowed()));
  LogDisplayedCounts();
}

void AdsManager::LogDisplayedCounts() {
  int32_t count = CountInterShowed();
  Token token = nullptr;
  switch (count) {
    case 3:
      token = &AdjustManager::AD_INTER_DISPLAYED_3;
      break;
    case 5:
      token = &AdjustManager::AD_INTER_DISPLAYED_5;
      break;
    case 6:
      token = &AdjustManager::AD_INTER_DISPLAYED_6;
      break;
    case 8:
      token = &AdjustManager::AD_INTER_DISPLAYED_8;
      break;
    case 9:
      token = &AdjustManager::AD_INTER_DISPLAYED_9;
      break;
    default:
      // Other counts have no milestone token; returning here also keeps the null `token` from
      // reaching `SendToken`.
      return;
  }
  SendToken(token);
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->LogEvent("ad_inter_displayed_" + std::to_string(count));
}

void AdsManager::OnInterstitialDisplayFailed() {
  // Emptied before the call, because `ShowInterstitial` treats a stored callback as an ad on its
  // way and the callback may ask for the next one.
  Callback done = std::exchange(_callBackInters, nullptr);
  Run(done);
  _isCanShowAOAWhenBackToGame = true;
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadInterstitial), "LoadInterstitial");
}

void AdsManager::OnInterstitialHidden() {
  // Read before the callback runs, since a new request made inside it would overwrite
  // `isInterAutoShow`.
  bool special = isInterAutoShow;
  if (special || SeparateCapping()) BreakTimerWanted.Raise(true);
  if (_callBackInters) {
    Callback done = std::exchange(_callBackInters, nullptr);
    Run(done);
    // Special interstitials leave the capping clock alone, so they do not postpone the ordinary
    // ones.
    if (!special) _timeCloseAds = RealTime();
  }
  _isCanShowAOAWhenBackToGame = true;
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadInterstitial), "LoadInterstitial");
}

// --- fake interstitial -----------------------------------------------------------------

void AdsManager::ShowIntersFake() {
  // Without a loaded medium rectangle the panel would be empty, and the game is not paused.
  if (!_isMrecLoaded) return;
  engine::Time::SetTimeScale(0);
  _timeCloseAds = RealTime();
  StartCoroutine(ShowIntersFakeRoutine(), "ShowIntersFake");
}

engine::Routine AdsManager::ShowIntersFakeRoutine() {
  if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(false);
  if (_panelIntersFake) _panelIntersFake->SetActive(true);
  std::string unit = MRecUnit();
  _sdk->UpdateMRecPosition(unit, sdk::AdViewPosition::Centered);
  _sdk->ShowMRec(unit);
  _isMrecShow = true;
  // Must wait in real time: game time is at scale 0, so a scaled wait would not end and the close
  // button would not appear.
  co_await engine::WaitForSecondsRealtime(_timeDelayShowBtnCloseIntersFake);
  if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(true);
}

// Undoes `ShowIntersFake`: game time runs again, and the clock restarts so capping counts from the
// close rather than the opening.
void AdsManager::CloseIntersFake_OnClick() {
  engine::Time::SetTimeScale(1);
  HideMRec();
  if (_panelIntersFake) _panelIntersFake->SetActive(false);
  _timeCloseAds = RealTime();
}
