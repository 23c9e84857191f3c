/*
 * Declares a full-screen ad that can be shown once, with its events delivered by way of the
 * context's timers and surface.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/LocalNetworkContext.h"
#include "platform/sdk/NetworkFullScreenAd.h"

namespace sdk {

/// A loaded full-screen ad of the local network, shown as a test ad.
class LocalNetworkFullScreenAd : public NetworkFullScreenAd,
                                 public std::enable_shared_from_this<LocalNetworkFullScreenAd> {
 public:
  // Takes its response number at once, so an ad should be created when its load succeeds, not when
  // it is requested.
  LocalNetworkFullScreenAd(LocalNetworkContext& context, AdKind kind, std::string adUnitId);

  // Turns false as soon as Show accepts the ad, before anything is on screen.
  bool CanShowAd() const override { return !used_ && !destroyed_; }
  void Show(std::function<void(const NetworkReward&)> onReward) override;
  // Blocks a show that has not been presented yet; an ad already on screen stays until it closes.
  void Destroy() override { destroyed_ = true; }
  NetworkResponseInfo GetResponseInfo() const override { return response_; }

 private:
  void Present(ShowOutcome outcome, std::function<void(const NetworkReward&)> onReward);
  std::string Label() const;

  LocalNetworkContext& context_;
  AdKind kind_;
  std::string adUnitId_;
  NetworkResponseInfo response_;
  bool used_ = false;
  bool destroyed_ = false;
};

}  // namespace sdk
