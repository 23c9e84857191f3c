#include "ads/AdsManager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "ads/AdmobAOAManager.h"
#include "ads/AdmobManager.h"
#include "ads/AdsBreak.h"
#include "ads/RemoteValues.h"
#include "core/SaveKeys.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturate.h"
#include "platform/engine/Time.h"
#include "platform/sdk/SdkRegistry.h"
#include "platform/store/SaveStore.h"
#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"
#include "uistate/PanelRatingState.h"

using engine::Log;
using services::AdjustManager;
using services::AnalyticsManager;
using services::EnumRemoteVarible;

namespace {

constexpr int32_t kMaxRetryExponent = 6;

bool SeparateCapping() {
  return RemoteValues::Bool(EnumRemoteVarible::inter_ads_separate_capping_time_on_off);
}

store::SaveStore& Store() {
  return store::SaveStore::Current();
}

void Run(const AdsManager::Callback& callback) {
  if (callback) callback();
}

}  // namespace

AdsManager::AdsManager(sdk::AdMediationSdk& sdk, const ads::AdsConfig& config)
    : _typeAds(config.typeAds),
      _timeDelayShowBtnCloseIntersFake(config.timeDelayShowBtnCloseIntersFake),
      _isShowMRECWhenIntersFailed(config.isShowMRECWhenIntersFailed),
      _isUseAdmobIntersBackFill(config.isUseAdmobIntersBackFill),
      _isUseAdmobRewardBackFill(config.isUseAdmobRewardBackFill),
      _isUseInterWhenRewardFailed(config.isUseInterWhenRewardFailed),
      _isShowBannerOnLoad(config.isShowBannerOnLoad),
      _sdk(&sdk),
      _interstitialAdUnitId(config.interstitialAdUnitId),
      _rewardedAdUnitId(config.rewardedAdUnitId),
      _bannerAdUnitId(config.bannerAdUnitId) {}

// --- start-up ------------------------------------------------------------------

void AdsManager::Awake() {
  Instance.Set(this);
  _sdk->OnSdkInitializedEvent.Subscribe(this, [this] { OnSdkInitialized(); });
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  if (sdk::AttributionService* attribution = registry ? registry->attribution() : nullptr)
    attribution->GetAdid(_guard.Wrap([this](const std::string& adid) { _sdk->SetUserId(adid); }));
}

void AdsManager::OnDestroy() {
  _sdk->OnSdkInitializedEvent.Unsubscribe(this);
  for (auto* c : {static_cast<sdk::AdMediationSdk::FullScreenCallbacks*>(&_sdk->Interstitial),
                  static_cast<sdk::AdMediationSdk::FullScreenCallbacks*>(&_sdk->Rewarded)}) {
    c->OnAdLoadedEvent.Unsubscribe(this);
    c->OnAdLoadFailedEvent.Unsubscribe(this);
    c->OnAdDisplayedEvent.Unsubscribe(this);
    c->OnAdDisplayFailedEvent.Unsubscribe(this);
    c->OnAdClickedEvent.Unsubscribe(this);
    c->OnAdHiddenEvent.Unsubscribe(this);
    c->OnAdRevenuePaidEvent.Unsubscribe(this);
  }
  _sdk->Rewarded.OnAdReceivedRewardEvent.Unsubscribe(this);
  _sdk->Banner.OnAdRevenuePaidEvent.Unsubscribe(this);
  _sdk->MRec.OnAdRevenuePaidEvent.Unsubscribe(this);
  _sdk->AppOpen.OnAdRevenuePaidEvent.Unsubscribe(this);
  UnsubscribeViews();
}

void AdsManager::Describe(content::TypeBuilder<AdsManager>& t) {
  t.Internal("_panelIntersFake", &AdsManager::_panelIntersFake)
      .Internal("_btnCloseMrecFake", &AdsManager::_btnCloseMrecFake);
}

void AdsManager::Init() {
  _sdk->InitializeSdk();
}

void AdsManager::OnSdkInitialized() {
  Log::Debug("MAX SDK Initialized");
  auto revenue = [this](const std::string&, const sdk::MediationAdInfo& info) {
    OnAdRevenuePaidEvent(info);
  };
  _sdk->Interstitial.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->Rewarded.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->Banner.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->MRec.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->AppOpen.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  if (_typeAds & Inters) SetUpInterstitials();
  if (_typeAds & Rewarded) SetUpRewardedAds();
  if (_typeAds & Banner) SetUpBanners();
  if (_typeAds & Mrec) SetUpMRecs();
}

void AdsManager::OnAdRevenuePaidEvent(const sdk::MediationAdInfo& adInfo) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogAdImpressionMediation(adInfo);
}

// --- saved values ----------------------------------------------------------------

bool AdsManager::IsRemoveAds() {
  return Store().Get(SaveKeys::IsRemoveAds);
}
void AdsManager::RemoveAds() {
  Store().Set(SaveKeys::IsRemoveAds, true);
}
void AdsManager::ResetRemoveAds() {
  Store().Set(SaveKeys::IsRemoveAds, false);
}
int32_t AdsManager::CountInterShowed() {
  return Store().Get(SaveKeys::CountInterShowed);
}
void AdsManager::SetCountInterShowed(int32_t value) {
  Store().Set(SaveKeys::CountInterShowed, value);
}
int32_t AdsManager::CountInterSpecialShowed() {
  return Store().Get(SaveKeys::CountInterSpecialShowed);
}
void AdsManager::SetCountInterSpecialShowed(int32_t value) {
  Store().Set(SaveKeys::CountInterSpecialShowed, value);
}

// --- helpers -----------------------------------------------------------------------

void AdsManager::SendToken(Token token) {
  if (!AnalyticsManager::Instance) return;
  AdjustManager* adjust = AdjustManager::Instance;
  AnalyticsManager::Instance->LogAdjustEvent(adjust ? (adjust->*token)() : std::string());
}

void AdsManager::LogAdEvent(const std::string& eventName, const std::string& placement) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogAdsEvent(eventName, placement, "");
}

float AdsManager::RealTime() {
  return static_cast<float>(engine::Time::RealtimeSinceStartup());
}

double AdsManager::RetryDelay(int32_t attempt) {
  return static_cast<double>(1 << std::min(kMaxRetryExponent, attempt));
}

engine::Routine AdsManager::InvokeScaled(double seconds, void (AdsManager::*call)()) {
  co_await engine::WaitForSeconds(seconds);
  (this->*call)();
}

engine::Routine AdsManager::LoadRewardedAdAfterRealtime(double seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  LoadRewardedAd();
}

void AdsManager::Subscribe(sdk::AdMediationSdk::FullScreenCallbacks& c, bool rewarded) {
  using Info = const sdk::MediationAdInfo&;
  using Error = const sdk::MediationErrorInfo&;
  auto on = [this](void (AdsManager::*handler)()) {
    return [this, handler](const std::string&, Info) { (this->*handler)(); };
  };
  c.OnAdLoadedEvent.Subscribe(
      this, on(rewarded ? &AdsManager::OnRewardedLoaded : &AdsManager::OnInterstitialLoaded));
  c.OnAdLoadFailedEvent.Subscribe(this, [this, rewarded](const std::string&, Error) {
    rewarded ? OnRewardedLoadFailed() : OnInterstitialLoadFailed();
  });
  c.OnAdDisplayedEvent.Subscribe(
      this, on(rewarded ? &AdsManager::OnRewardedDisplayed : &AdsManager::OnInterstitialDisplayed));
  c.OnAdDisplayFailedEvent.Subscribe(this, [this, rewarded](const std::string&, Error, Info) {
    rewarded ? OnRewardedDisplayFailed() : OnInterstitialDisplayFailed();
  });
  if (rewarded) c.OnAdClickedEvent.Subscribe(this, on(&AdsManager::OnRewardedClicked));
  c.OnAdHiddenEvent.Subscribe(
      this, on(rewarded ? &AdsManager::OnRewardedHidden : &AdsManager::OnInterstitialHidden));
}

// --- interstitials -------------------------------------------------------------------

void AdsManager::SetUpInterstitials() {
  Subscribe(_sdk->Interstitial, false);
  LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
  Log::Debug("Load Full Ads");
  if (!_sdk->IsInitialized()) return;
  if (_sdk->IsInterstitialReady(_interstitialAdUnitId)) {
    Log::Debug("Load Full Ads - AdsIsReady - Not Load");
    return;
  }
  _sdk->LoadInterstitial(_interstitialAdUnitId);
}

bool AdsManager::PassedCapping(bool isInterSpecial) {
  isInterAutoShow = isInterSpecial;
  EnumRemoteVarible key = isInterSpecial ? EnumRemoteVarible::inter_ad_special_capping_time
                                         : EnumRemoteVarible::inter_ad_capping_time;
  return RealTime() >= _timeCloseAds + static_cast<float>(RemoteValues::Long(key));
}

void AdsManager::ShowInterstitial(Callback actionDone, const std::string& placement,
                                  bool ignoreCapping, bool isInterSpecial) {
  if (!RemoteValues::Bool(EnumRemoteVarible::inter_ad_on_off) ||
      !PanelRatingState::IsCallShowRate()) {
    Run(actionDone);
    return;
  }
  _intersPlacement = placement;
  SendToken(&AdjustManager::INTER_CALL_SHOW);
  LogAdEvent("inters_call_show", _intersPlacement);
  _isCanShowAOAWhenBackToGame = false;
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
  _callBackInters = std::move(actionDone);
  _sdk->ShowInterstitial(_interstitialAdUnitId);
}

void AdsManager::NoInterstitialReady(Callback actionDone) {
  LoadInterstitial();
  _isCanShowAOAWhenBackToGame = true;
  if (_isUseAdmobIntersBackFill && AdmobManager::Instance) {
    AdmobManager::Instance->ShowInterstitial([this, actionDone] {
      Run(actionDone);
      _timeCloseAds = RealTime();
    });
    return;
  }
  // Without the direct-network manager the request still ends here, once.
  Run(actionDone);
  if (!_isUseAdmobIntersBackFill && _isShowMRECWhenIntersFailed) ShowIntersFake();
}

void AdsManager::OnInterstitialLoaded() {
  _interstitialRetryAttempt = 0;
}

void AdsManager::OnInterstitialLoadFailed() {
  ++_interstitialRetryAttempt;
  StartCoroutine(InvokeScaled(RetryDelay(_interstitialRetryAttempt), &AdsManager::LoadInterstitial),
                 "LoadInterstitial");
  SendToken(&AdjustManager::INTER_LOAD_FAIL);
}

void AdsManager::OnInterstitialDisplayed() {
  bool separate = SeparateCapping();
  if ((isInterAutoShow || separate) && AdsBreak::Instance) AdsBreak::Instance->StopAutoShowAd();
  SendToken(&AdjustManager::INTER_DISPLAYED);
  LogAdEvent("inters_displayed", _intersPlacement);
  SetCountInterShowed(engine::SaturatingAdd(CountInterShowed(), 1));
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
      return;
  }
  SendToken(token);
  if (AnalyticsManager::Instance)
    AnalyticsManager::Instance->LogEvent("ad_inter_displayed_" + std::to_string(count));
}

void AdsManager::OnInterstitialDisplayFailed() {
  Callback done = std::exchange(_callBackInters, nullptr);
  Run(done);
  _isCanShowAOAWhenBackToGame = true;
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadInterstitial), "LoadInterstitial");
}

void AdsManager::OnInterstitialHidden() {
  bool special = isInterAutoShow;
  if ((special || SeparateCapping()) && AdsBreak::Instance) AdsBreak::Instance->StartAutoShowAd();
  if (_callBackInters) {
    Callback done = std::exchange(_callBackInters, nullptr);
    Run(done);
    if (!special) _timeCloseAds = RealTime();
  }
  _isCanShowAOAWhenBackToGame = true;
  StartCoroutine(InvokeScaled(kReloadDelay, &AdsManager::LoadInterstitial), "LoadInterstitial");
}

// --- rewarded ads --------------------------------------------------------------------

void AdsManager::SetUpRewardedAds() {
  Subscribe(_sdk->Rewarded, true);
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
    _callBackReward = std::move(callBack);
    _sdk->ShowRewardedAd(_rewardedAdUnitId);
    return;
  }
  auto grant = [this, callBack] {
    Run(callBack);
    _timeCloseAds = RealTime();
  };
  if (_isUseAdmobRewardBackFill && AdmobManager::Instance)
    AdmobManager::Instance->ShowRewarded(grant);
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
  Callback reward = _callBackReward;
  Run(reward);
  _isCanShowAOAWhenBackToGame = true;
  SendToken(&AdjustManager::REWARD_COMPLETED);
  LogAdEvent("rewarded_ad_completed", _rewardPlacement);
}

void AdsManager::OnRewardedHidden() {
  _timeCloseAds = RealTime();
  StartCoroutine(LoadRewardedAdAfterRealtime(kReloadDelay), "LoadRewardedAd");
  _isCanShowAOAWhenBackToGame = true;
}

// --- fake interstitial -----------------------------------------------------------------

void AdsManager::ShowIntersFake() {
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
  co_await engine::WaitForSecondsRealtime(_timeDelayShowBtnCloseIntersFake);
  if (_btnCloseMrecFake) _btnCloseMrecFake->SetActive(true);
}

void AdsManager::CloseIntersFake_OnClick() {
  engine::Time::SetTimeScale(1);
  HideMRec();
  if (_panelIntersFake) _panelIntersFake->SetActive(false);
  _timeCloseAds = RealTime();
}
