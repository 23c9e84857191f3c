/*
 * Simulates a direct ad network whose requests are answered through callbacks after a timer delay.
 * Loads draw their outcome from script_ and hand back either an ad object or an error. The ad,
 * banner and native objects are built on the shared context_, which ties them to the test surface,
 * timers, settings and script. Unlike the mediation simulation, loads here do not check whether
 * Initialize has run.
 */
#include "platform/sdk/LocalAdNetworkSdk.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/sdk/LocalNetworkBannerView.h"
#include "platform/sdk/LocalNetworkFullScreenAd.h"
#include "platform/sdk/LocalNetworkNativeAdLoader.h"
#include "platform/sdk/LocalNetworkNativeOverlayAd.h"

namespace sdk {
namespace {
constexpr float kAdaptiveBannerHeightDp = 50.0f;
constexpr int kErrorInspectorUnavailable = 0;
}  // namespace

// context_ is built from timers_, settings_ and script_, so these must stay declared before it in
// the class: members are initialised in declaration order.
LocalAdNetworkSdk::LocalAdNetworkSdk(engine::Engine& engine)
    : timers_(engine), context_(engine.System<TestAdSurface>(), timers_, settings_, script_) {}

void LocalAdNetworkSdk::Configure(const LocalAdSettings& settings) {
  settings_ = settings;
  script_.Configure(settings.fillRate, settings.loadErrorRate, settings.displayFailRate,
                    settings.seed);
}

void LocalAdNetworkSdk::Initialize(
    std::function<void(std::optional<NetworkInitializationStatus>)> onComplete) {
  // The latency is read when a request is made, so a later Configure affects only requests that
  // follow it.
  timers_.After(settings_.initLatencySeconds, [onComplete = std::move(onComplete)] {
    NetworkInitializationStatus status;
    status.Adapters["LocalTestAdapter"] = NetworkInitializationStatus::AdapterState::Ready;
    if (onComplete) onComplete(status);
  });
}

// There is no inspector to open, so the callback gets an error instead of a normal close.
void LocalAdNetworkSdk::OpenAdInspector(
    std::function<void(std::optional<NetworkAdError>)> onClosed) {
  timers_.After(0.0, [onClosed = std::move(onClosed)] {
    if (onClosed)
      onClosed(NetworkAdError{kErrorInspectorUnavailable,
                              "The ad inspector is not available on the local network."});
  });
}

void LocalAdNetworkSdk::LoadFullScreen(AdKind kind, const std::string& adUnitId,
                                       LoadCallback<NetworkFullScreenAd> onLoaded) {
  // Drawn at the request, so queued outcomes follow request order; one is used up even when
  // onLoaded is empty.
  LoadOutcome outcome = script_.NextLoad(kind);
  timers_.After(settings_.loadLatencySeconds, [this, kind, adUnitId, outcome,
                                               onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    // The callback gets either a null ad with an error, or an ad with no error.
    if (outcome != LoadOutcome::Fill) {
      onLoaded(nullptr, LocalNetworkContext::LoadError(outcome));
      return;
    }
    onLoaded(std::make_shared<LocalNetworkFullScreenAd>(context_, kind, adUnitId), std::nullopt);
  });
}

// The request's contents have no influence on the local result; the same goes for the interstitial
// and rewarded loads.
void LocalAdNetworkSdk::LoadAppOpenAd(const std::string& adUnitId, const NetworkAdRequest&,
                                      LoadCallback<NetworkFullScreenAd> onLoaded) {
  LoadFullScreen(AdKind::AppOpen, adUnitId, std::move(onLoaded));
}

void LocalAdNetworkSdk::LoadInterstitialAd(const std::string& adUnitId, const NetworkAdRequest&,
                                           LoadCallback<NetworkFullScreenAd> onLoaded) {
  LoadFullScreen(AdKind::Interstitial, adUnitId, std::move(onLoaded));
}

void LocalAdNetworkSdk::LoadRewardedAd(const std::string& adUnitId, const NetworkAdRequest&,
                                       LoadCallback<NetworkFullScreenAd> onLoaded) {
  LoadFullScreen(AdKind::Rewarded, adUnitId, std::move(onLoaded));
}

// Both sides are in pixels: the width is the whole canvas, and the height is scaled from dp and
// rounded. Density 1.5 gives 75, and 1.25 gives 62.5, which rounds to 63.
NetworkAdSize LocalAdNetworkSdk::FullWidthAdaptiveBannerSize() const {
  return {static_cast<int>(TestAdSurface::CanvasWidth()),
          static_cast<int>(std::lround(kAdaptiveBannerHeightDp * settings_.screenDensity))};
}

std::shared_ptr<NetworkBannerView> LocalAdNetworkSdk::CreateBannerView(const std::string& adUnitId,
                                                                       NetworkAdSize size,
                                                                       NetworkAdPosition position) {
  return std::make_shared<LocalNetworkBannerView>(context_, adUnitId, size, position);
}

std::shared_ptr<NetworkNativeAdLoader> LocalAdNetworkSdk::CreateNativeAdLoader(
    const std::string& adUnitId) {
  return std::make_shared<LocalNetworkNativeAdLoader>(context_, adUnitId);
}

// Follows the same steps as LoadFullScreen but creates an overlay object; the request and the
// options are ignored.
void LocalAdNetworkSdk::LoadNativeOverlayAd(const std::string& adUnitId, const NetworkAdRequest&,
                                            const NetworkNativeAdOptions&,
                                            LoadCallback<NetworkNativeOverlayAd> onLoaded) {
  LoadOutcome outcome = script_.NextLoad(AdKind::NativeOverlay);
  timers_.After(
      settings_.loadLatencySeconds, [this, adUnitId, outcome, onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        if (outcome != LoadOutcome::Fill) {
          onLoaded(nullptr, LocalNetworkContext::LoadError(outcome));
          return;
        }
        onLoaded(std::make_shared<LocalNetworkNativeOverlayAd>(context_, adUnitId), std::nullopt);
      });
}

}  // namespace sdk
