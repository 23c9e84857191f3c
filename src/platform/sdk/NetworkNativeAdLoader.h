#pragma once

#include <memory>

#include "platform/engine/Event.h"
#include "platform/sdk/NetworkNativeAd.h"

namespace sdk {

/// Loads native ads of one ad unit; each load answers through the events.
class NetworkNativeAdLoader {
 public:
  virtual ~NetworkNativeAdLoader() = default;
  engine::Event<std::shared_ptr<NetworkNativeAd>> OnNativeAdLoaded;
  engine::Event<const NetworkAdError&> OnAdFailedToLoad;
  engine::Event<> OnNativeAdClicked;
  engine::Event<> OnNativeAdImpression;

  virtual void LoadAd(const NetworkAdRequest& request) = 0;
};

}  // namespace sdk
