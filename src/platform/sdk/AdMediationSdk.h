#pragma once

#include <string>

#include "platform/engine/Event.h"
#include "platform/sdk/AdMediationTypes.h"

namespace sdk {

/// The ad-mediation SDK: interstitial, rewarded, banner and medium-rectangle
/// ads by ad unit identifier. Every callback gets the ad unit identifier first
/// and is delivered on the main thread. A show ends in exactly one of display
/// failed or hidden (hidden after displayed). The SDK does not retry failed
/// loads; the caller does.
class AdMediationSdk {
 public:
  /// The callbacks of one full-screen format.
  struct FullScreenCallbacks {
    engine::Event<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdDisplayedEvent;
    engine::Event<const std::string&, const MediationErrorInfo&, const MediationAdInfo&>
        OnAdDisplayFailedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdHiddenEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
  };
  struct RewardedCallbacks : FullScreenCallbacks {
    engine::Event<const std::string&, const MediationReward&, const MediationAdInfo&>
        OnAdReceivedRewardEvent;
  };
  /// The callbacks of a banner or medium rectangle.
  struct ViewCallbacks {
    engine::Event<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    engine::Event<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdExpandedEvent;
    engine::Event<const std::string&, const MediationAdInfo&> OnAdCollapsedEvent;
  };
  /// App-open ads are served by the direct network; only their revenue passes here.
  struct AppOpenCallbacks {
    engine::Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
  };

  virtual ~AdMediationSdk() = default;

  /// Raised once the SDK has started (its configuration is not passed on).
  engine::Event<> OnSdkInitializedEvent;
  FullScreenCallbacks Interstitial;
  RewardedCallbacks Rewarded;
  ViewCallbacks Banner;
  ViewCallbacks MRec;
  AppOpenCallbacks AppOpen;

  /// Starts the SDK; `OnSdkInitializedEvent` follows.
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  /// The identifier the SDK reports for this user.
  virtual void SetUserId(const std::string& userId) = 0;

  virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
  /// Starts a load; ignored while one is running or an ad is ready.
  virtual void LoadInterstitial(const std::string& adUnitId) = 0;
  /// Shows the ready ad (no placement, no custom data).
  virtual void ShowInterstitial(const std::string& adUnitId) = 0;

  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

  /// Creates (or re-creates) a banner and starts loading it; hidden until shown.
  virtual void CreateBanner(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Rgba color) = 0;
  /// The banner's width in screen pixels.
  virtual void SetBannerWidth(const std::string& adUnitId, float widthPixels) = 0;
  virtual void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;

  /// Creates (or re-creates) a 300 x 250 medium rectangle and starts loading it.
  virtual void CreateMRec(const std::string& adUnitId, AdViewPosition position) = 0;
  virtual void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) = 0;
  /// Moves its top-left corner to `x`, `y` in density-independent units.
  virtual void UpdateMRecPosition(const std::string& adUnitId, float x, float y) = 0;
  virtual void ShowMRec(const std::string& adUnitId) = 0;
  virtual void HideMRec(const std::string& adUnitId) = 0;

  /// Screen pixels per density-independent unit.
  virtual float GetScreenDensity() const = 0;
};

}  // namespace sdk
