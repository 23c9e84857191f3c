#include "platform/sdk/LocalNetworkNativeAdLoader.h"

#include "platform/sdk/LocalNetworkNativeAd.h"

namespace sdk {

void LocalNetworkNativeAdLoader::LoadAd(const NetworkAdRequest&) {
  // The load keeps its loader alive until it answers, as the real network does.
  std::shared_ptr<LocalNetworkNativeAdLoader> loader = shared_from_this();
  LoadOutcome outcome = context_.script.NextLoad(AdKind::Native);
  context_.timers.After(context_.settings.loadLatencySeconds, [loader, outcome] {
    if (outcome != LoadOutcome::Fill) {
      loader->OnAdFailedToLoad.Raise(LocalNetworkContext::LoadError(outcome));
      return;
    }
    loader->OnNativeAdLoaded.Raise(
        std::make_shared<LocalNetworkNativeAd>(loader->context_, loader->adUnitId_, loader));
  });
}

}  // namespace sdk
