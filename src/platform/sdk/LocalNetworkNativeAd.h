/*
 * Describes a native test ad whose texts and images are fixed, apart from the advertiser, which is
 * the network name in the shared settings. The game reads these assets, then registers the objects
 * that show them.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/LocalNetworkContext.h"
#include "platform/sdk/NetworkNativeAd.h"
#include "platform/sdk/NetworkNativeAdLoader.h"

namespace sdk {

/// A native ad of the local network: labelled test assets. Its impression is
/// recorded once the game registers the first object that shows it.
class LocalNetworkNativeAd : public NetworkNativeAd,
                             public std::enable_shared_from_this<LocalNetworkNativeAd> {
 public:
  LocalNetworkNativeAd(LocalNetworkContext& context, std::string adUnitId,
                       std::weak_ptr<NetworkNativeAdLoader> loader);

  NetworkAdImage GetIconTexture() const override { return {"Ad icon", 128, 128}; }
  NetworkAdImage GetAdChoicesLogoTexture() const override { return {"AdChoices", 32, 32}; }
  std::string GetHeadlineText() const override { return "Test ad"; }
  std::string GetCallToActionText() const override { return "Install"; }
  std::string GetAdvertiserText() const override { return context_.settings.networkName; }
  bool RegisterIconImageGameObject(engine::GameObject& object) override;
  bool RegisterAdChoicesLogoGameObject(engine::GameObject& object) override;
  bool RegisterHeadlineTextGameObject(engine::GameObject& object) override;
  bool RegisterCallToActionGameObject(engine::GameObject& object) override;
  bool RegisterAdvertiserTextGameObject(engine::GameObject& object) override;
  NetworkResponseInfo GetResponseInfo() const override { return response_; }

 private:
  bool Register();

  // Held by reference and read by GetAdvertiserText, so the context must outlive the ad.
  LocalNetworkContext& context_;
  std::string adUnitId_;
  // Weak, so an ad the game keeps does not keep its loader alive once the load has answered.
  std::weak_ptr<NetworkNativeAdLoader> loader_;
  NetworkResponseInfo response_;
  // Starts false for each ad; five assets can be registered, yet they share this single flag, so
  // the impression belongs to the ad and not to an asset.
  bool impressionRecorded_ = false;
};

}  // namespace sdk
