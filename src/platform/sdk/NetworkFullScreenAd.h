#pragma once

#include <functional>

#include "platform/sdk/NetworkAdEvents.h"

namespace sdk {

/// A loaded app-open, interstitial or rewarded ad of the direct network. It is
/// shown once; a show ends in exactly one of closed or failed to open.
class NetworkFullScreenAd : public NetworkAdEvents {
 public:
  virtual ~NetworkFullScreenAd() = default;
  /// True while the ad is loaded, not yet shown and not destroyed.
  virtual bool CanShowAd() const = 0;
  /// Shows the ad; for a rewarded ad `onReward` runs when the reward is earned.
  virtual void Show(std::function<void(const NetworkReward&)> onReward) = 0;
  /// Releases the ad; it can no longer be shown.
  virtual void Destroy() = 0;
  virtual NetworkResponseInfo GetResponseInfo() const = 0;
};

}  // namespace sdk
