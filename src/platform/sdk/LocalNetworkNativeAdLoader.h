#pragma once

#include <memory>
#include <string>

#include "platform/sdk/LocalNetworkContext.h"
#include "platform/sdk/NetworkNativeAdLoader.h"

namespace sdk {

/// Loads native test ads of one ad unit from the local network.
class LocalNetworkNativeAdLoader : public NetworkNativeAdLoader,
                                   public std::enable_shared_from_this<LocalNetworkNativeAdLoader> {
 public:
  LocalNetworkNativeAdLoader(LocalNetworkContext& context, std::string adUnitId)
      : context_(context), adUnitId_(std::move(adUnitId)) {}

  void LoadAd(const NetworkAdRequest& request) override;

 private:
  LocalNetworkContext& context_;
  std::string adUnitId_;
};

}  // namespace sdk
