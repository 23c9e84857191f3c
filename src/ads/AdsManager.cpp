/*
 * Starts the mediation SDK and routes its events to the handlers of the ad formats. `Awake`
 * listens for the initialised event, `Init` asks the SDK to start, and `OnSdkInitialized` then
 * hooks up revenue reporting and sets up the formats chosen in `_typeAds`. `Subscribe` wires
 * interstitials and rewarded ads through one shared routine. Subscriptions are keyed by `this`,
 * which is how `OnDestroy` takes them back.
 */
#include "ads/AdsManager.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"
#include "services/AnalyticsManager.h"

using engine::Log;

using services::AnalyticsManager;

// The settings are copied, so changes made to `config` afterwards do not reach this component.
// `sdk` is kept as a pointer and must outlive it, because `OnDestroy` still uses it.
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
  // Has to be in place before `Init`: the formats are set up from this event, so missing it would
  // leave them all without loads.
  _sdk->OnSdkInitializedEvent.Subscribe(this, [this] { OnSdkInitialized(); });
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  // The registry and its attribution service can each be absent; no user id is set here in that
  // case.
  if (sdk::AttributionService* attribution = registry ? registry->attribution() : nullptr)
    attribution->GetAdid(_guard.Wrap([this](const std::string& adid) { _sdk->SetUserId(adid); }));
}

void AdsManager::OnDestroy() {
  _sdk->OnSdkInitializedEvent.Unsubscribe(this);
  // The cast to the shared base lets one loop serve both formats. The handlers hold a raw `this`,
  // so an event left subscribed could call into a destroyed component; a new subscription needs
  // its counterpart here or in `UnsubscribeViews`.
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
  // Revenue is subscribed for all five formats whatever `_typeAds` holds, and before the set-up
  // calls below can start a load.
  _sdk->Interstitial.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->Rewarded.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->Banner.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->MRec.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  _sdk->AppOpen.OnAdRevenuePaidEvent.Subscribe(this, revenue);
  // The flags combine as bits: `_typeAds` 5 is Banner (1) plus Rewarded (4), so it sets up those
  // two and skips the others.
  if (_typeAds & Inters) SetUpInterstitials();
  if (_typeAds & Rewarded) SetUpRewardedAds();
  if (_typeAds & Banner) SetUpBanners();
  if (_typeAds & Mrec) SetUpMRecs();
}

void AdsManager::OnAdRevenuePaidEvent(const sdk::MediationAdInfo& adInfo) {
  if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogAdImpressionMediation(adInfo);
}

void AdsManager::Subscribe(sdk::AdMediationSdk::FullScreenCallbacks& c, bool rewarded) {
  using Info = const sdk::MediationAdInfo&;
  using Error = const sdk::MediationErrorInfo&;
  // Adapts a handler without parameters to the SDK's signature, dropping the ad unit and ad info.
  // The two failure events pass an error as well, so they need lambdas of their own.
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
