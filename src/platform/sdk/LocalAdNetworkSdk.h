#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/LocalNetworkContext.h"

namespace engine {
class Engine;
}

namespace sdk {

/// The direct ad network as it behaves in test mode, without a network: loads
/// answer after the configured latency with the configured fill and failure
/// rates (or the outcomes queued on `Script()`); full-screen ads appear as test
/// ads on the `TestAdSurface`, banners and overlays as labelled placeholders.
/// Its answers always arrive on the main thread. Get it with
/// `engine.System<sdk::LocalAdNetworkSdk>()` and `Configure` it.
class LocalAdNetworkSdk : public AdNetworkSdk, public engine::EngineSystem {
 public:
  explicit LocalAdNetworkSdk(engine::Engine& engine);

  void Configure(const LocalAdSettings& settings);
  AdOutcomeScript& Script() { return script_; }
  bool RaisesAdEventsOnMainThread() const { return eventsOnMainThread_; }
  const NetworkRequestConfiguration& RequestConfiguration() const { return configuration_; }

  void Initialize(
      std::function<void(std::optional<NetworkInitializationStatus>)> onComplete) override;
  void SetRaiseAdEventsOnMainThread(bool onMainThread) override {
    eventsOnMainThread_ = onMainThread;
  }
  void SetRequestConfiguration(const NetworkRequestConfiguration& configuration) override {
    configuration_ = configuration;
  }
  void SetiOSAppPauseOnBackground(bool pause) override { iosPause_ = pause; }
  void OpenAdInspector(std::function<void(std::optional<NetworkAdError>)> onClosed) override;

  void LoadAppOpenAd(const std::string& adUnitId, const NetworkAdRequest& request,
                     LoadCallback<NetworkFullScreenAd> onLoaded) override;
  void LoadInterstitialAd(const std::string& adUnitId, const NetworkAdRequest& request,
                          LoadCallback<NetworkFullScreenAd> onLoaded) override;
  void LoadRewardedAd(const std::string& adUnitId, const NetworkAdRequest& request,
                      LoadCallback<NetworkFullScreenAd> onLoaded) override;

  NetworkAdSize FullWidthAdaptiveBannerSize() const override;
  std::shared_ptr<NetworkBannerView> CreateBannerView(const std::string& adUnitId,
                                                      NetworkAdSize size,
                                                      NetworkAdPosition position) override;
  std::shared_ptr<NetworkNativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) override;
  void LoadNativeOverlayAd(const std::string& adUnitId, const NetworkAdRequest& request,
                           const NetworkNativeAdOptions& options,
                           LoadCallback<NetworkNativeOverlayAd> onLoaded) override;

 private:
  void LoadFullScreen(AdKind kind, const std::string& adUnitId,
                      LoadCallback<NetworkFullScreenAd> onLoaded);

  SdkTimers timers_;
  LocalAdSettings settings_;
  AdOutcomeScript script_;
  LocalNetworkContext context_;
  NetworkRequestConfiguration configuration_;
  bool eventsOnMainThread_ = false;
  bool iosPause_ = false;
};

}  // namespace sdk
