#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "ads/AdsConfig.h"
#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/sdk/CallbackGuard.h"

namespace engine {
class GameObject;
}

namespace services {
class AdjustManager;
}

/// The one component through which the game asks for mediation ads. This side
/// serves interstitials (gated by the remote switch, the rating flag and the
/// capping clock), rewarded ads with their fall-backs, the fake interstitial,
/// and the load retries; every step sends its attribution token and ad event.
class AdsManager : public content::Registered<AdsManager> {
 public:
  static void Describe(content::TypeBuilder<AdsManager>& t);
  /// Ad formats set up once the SDK is initialised.
  enum TypeAds : int { Banner = 1, Inters = 2, Rewarded = 4, Mrec = 8, AOA = 16 };
  using Callback = std::function<void()>;

  static inline engine::InstanceSlot<AdsManager> Instance;
  /// Raised when an interstitial the timed breaks wait on opens (false: the
  /// break's countdown stops) or closes (true: it starts again).
  static inline engine::Event<bool> BreakTimerWanted;

  AdsManager(sdk::AdMediationSdk& sdk, const ads::AdsConfig& config);

  /// Runs `actionDone` exactly once when the request ends, ad or not.
  void ShowInterstitial(Callback actionDone, const std::string& placement, bool ignoreCapping,
                        bool isInterSpecial);
  /// Runs `callBack` when a reward is earned (or through the interstitial fall-back).
  void ShowRewarded(Callback callBack, const std::string& placement);
  void LoadInterstitial();
  void LoadRewardedAd();
  /// Asks the mediation SDK to start.
  void Init();

  static bool IsRemoveAds();
  static void RemoveAds();
  static void ResetRemoveAds();
  static int32_t CountInterShowed();
  static void SetCountInterShowed(int32_t value);
  static int32_t CountInterSpecialShowed();
  static void SetCountInterSpecialShowed(int32_t value);
  bool IsCanShowAOAWhenBackToGame() const { return _isCanShowAOAWhenBackToGame; }
  void SetIsCanShowAOAWhenBackToGame(bool value) { _isCanShowAOAWhenBackToGame = value; }
  bool IsInterAutoShow() const { return isInterAutoShow; }
  /// The capping clock: real seconds since start when the last full-screen ad closed.
  float TimeCloseAds() const { return _timeCloseAds; }

  /// App-open ads: switched on remotely, ads not removed, and no full-screen
  /// ad requested or up.
  bool IsCanShowAOA() const;
  /// Shows the direct network's app-open ad; unless `isFirstTime`, only once
  /// `open_ad_capping_time` seconds have passed since the last one closed.
  void ShowAOA(bool isFirstTime);
  /// The game scene started (`AdsGameScene`): counts the open, re-allows
  /// app-open ads and refreshes a held app-open ad.
  void OnGameSceneStarted();
  /// UTC milliseconds when the last app-open ad closed; the earliest time
  /// before any, so the first is never capped.
  int64_t TimeCloseAOA = INT64_MIN;

  void ShowIntersFake();
  void CloseIntersFake_OnClick();

  /// The bottom banner: the mediation banner for organic users, the native
  /// banner and its zone for everybody else; nothing when ads are removed or
  /// banners are switched off remotely.
  void ShowBanner();
  void ShowBanner(sdk::AdViewPosition position);
  void HideBanner();
  /// The mediation banner's height in screen pixels while it is shown, else 0.
  float BannerPixelHeight() const;
  /// The banner's height in screen pixels, shown or not (50 density-independent units).
  float BannerSlotHeight() const;
  /// The medium rectangle (300 x 250 density-independent units).
  void ShowMRec();
  void ShowMRec(sdk::AdViewPosition viewPosition, const std::string& location);
  /// Places its top-left corner at `x`, `y` screen pixels.
  void ShowMRec(float x, float y);
  void HideMRec();
  void LoadMREC();
  /// Its size in screen pixels.
  std::pair<float, float> GetMRecPixelSize() const;
  bool IsMrecShow() const { return _isMrecShow; }
  /// True unless the device reports that no network is reachable.
  bool CheckInternet() const;
  /// Starts the mediation SDK again when the network is back and it has not started.
  void TryToReInit();
  /// The operating system's short toast; the desktop has none and logs it.
  void ShowMessage(const std::string& msg);
  bool IsMrecLoaded() const { return _isMrecLoaded; }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  int _typeAds = 0;
  /// The fake interstitial's panel and close button; the screens hand theirs over.
  engine::ObjectRef _panelIntersFake;
  engine::ObjectRef _btnCloseMrecFake;
  float _timeDelayShowBtnCloseIntersFake = 5.0f;
  bool _isShowMRECWhenIntersFailed = false;
  bool _isUseAdmobIntersBackFill = false;
  bool _isUseAdmobRewardBackFill = false;
  bool _isUseInterWhenRewardFailed = false;
  bool _isShowBannerOnLoad = false;
  sdk::AdViewPosition _defaultBannerPosition = sdk::AdViewPosition::BottomCenter;
  sdk::AdViewPosition _defaultMRECPosition = sdk::AdViewPosition::Centered;

 private:
  using Token = const std::string& (services::AdjustManager::*)() const;
  /// A failed or used ad is loaded again after this long.
  static constexpr double kReloadDelay = 0.5;

  void OnSdkInitialized();
  void SetUpInterstitials();
  void SetUpRewardedAds();
  void SetUpBanners();
  void SetUpMRecs();
  void LoadBanner();
  static std::string MRecUnit();
  void LogMRecEvent(const char* what);
  void UnsubscribeViews();
  bool PassedCapping(bool isInterSpecial);
  void ShowReadyInterstitial(Callback actionDone);
  void NoInterstitialReady(Callback actionDone);
  void Subscribe(sdk::AdMediationSdk::FullScreenCallbacks& c, bool rewarded);

  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed();
  void OnInterstitialDisplayed();
  void OnInterstitialDisplayFailed();
  void OnInterstitialHidden();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnRewardedDisplayed();
  void OnRewardedDisplayFailed();
  void OnRewardedClicked();
  void OnRewardedReceivedReward();
  void OnRewardedHidden();
  void OnAdRevenuePaidEvent(const sdk::MediationAdInfo& adInfo);
  void LogDisplayedCounts();

  static void SendToken(Token token);
  static void LogAdEvent(const std::string& eventName, const std::string& placement);
  static float RealTime();
  static double RetryDelay(int32_t attempt);
  static bool SeparateCapping();
  static void Run(const Callback& callback);
  engine::Routine InvokeScaled(double seconds, void (AdsManager::*call)());
  engine::Routine LoadRewardedAdAfterRealtime(double seconds);
  engine::Routine ShowIntersFakeRoutine();

  sdk::AdMediationSdk* _sdk;
  std::string _interstitialAdUnitId;
  std::string _rewardedAdUnitId;
  std::string _bannerAdUnitId;
  Callback _callBackReward;
  Callback _callBackInters;
  int32_t _interstitialRetryAttempt = 0;
  int32_t _rewardedRetryAttempt = 0;
  float _timeCloseAds = -999.0f;
  /// UTC milliseconds when the app last went to the background.
  int64_t _timeStartPause = 0;
  bool _isCanShowAOAWhenBackToGame = true;
  bool _isMrecLoaded = false;
  bool _isMrecShow = false;
  bool _isBannerShow = false;
  std::string _currentMrecLocation;
  std::string _intersPlacement;
  std::string _rewardPlacement;
  bool isInterAutoShow = false;
  sdk::CallbackGuard _guard;
};
