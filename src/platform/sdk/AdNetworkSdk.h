#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AdNetworkTypes.h"
#include "platform/sdk/NetworkBannerView.h"
#include "platform/sdk/NetworkFullScreenAd.h"
#include "platform/sdk/NetworkNativeAdLoader.h"
#include "platform/sdk/NetworkNativeOverlayAd.h"

namespace sdk {

/// The direct ad-network SDK: app-open, interstitial, rewarded, banner, native
/// and native overlay ads. Load completions give the ad or an error (a
/// misbehaving SDK may give neither); all answers and ad events arrive on the
/// main thread once `SetRaiseAdEventsOnMainThread(true)` was asked.
class AdNetworkSdk {
 public:
  template <class Ad>
  using LoadCallback = std::function<void(std::shared_ptr<Ad>, std::optional<NetworkAdError>)>;

  virtual ~AdNetworkSdk() = default;

  /// Starts the SDK; the answer holds each adapter's state, or nothing on failure.
  virtual void Initialize(
      std::function<void(std::optional<NetworkInitializationStatus>)> onComplete) = 0;
  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void SetRequestConfiguration(const NetworkRequestConfiguration& configuration) = 0;
  /// iOS only: pause the app while a full-screen ad is up in the background.
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  /// Opens the ad inspector; the answer is an error or nothing.
  virtual void OpenAdInspector(std::function<void(std::optional<NetworkAdError>)> onClosed) = 0;

  virtual void LoadAppOpenAd(const std::string& adUnitId, const NetworkAdRequest& request,
                             LoadCallback<NetworkFullScreenAd> onLoaded) = 0;
  virtual void LoadInterstitialAd(const std::string& adUnitId, const NetworkAdRequest& request,
                                  LoadCallback<NetworkFullScreenAd> onLoaded) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, const NetworkAdRequest& request,
                              LoadCallback<NetworkFullScreenAd> onLoaded) = 0;

  /// The anchored adaptive banner size for the current orientation at full width.
  virtual NetworkAdSize FullWidthAdaptiveBannerSize() const = 0;
  virtual std::shared_ptr<NetworkBannerView> CreateBannerView(const std::string& adUnitId,
                                                              NetworkAdSize size,
                                                              NetworkAdPosition position) = 0;
  /// A loader of native ads for `adUnitId`.
  virtual std::shared_ptr<NetworkNativeAdLoader> CreateNativeAdLoader(
      const std::string& adUnitId) = 0;
  virtual void LoadNativeOverlayAd(const std::string& adUnitId, const NetworkAdRequest& request,
                                   const NetworkNativeAdOptions& options,
                                   LoadCallback<NetworkNativeOverlayAd> onLoaded) = 0;
};

}  // namespace sdk
