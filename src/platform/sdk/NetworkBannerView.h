#pragma once

#include "platform/sdk/NetworkAdEvents.h"

namespace sdk {

/// A banner view of the direct network, drawn where it was created. It shows
/// once loaded unless hidden.
class NetworkBannerView : public NetworkAdEvents {
 public:
  virtual ~NetworkBannerView() = default;
  engine::Event<> OnBannerAdLoaded;
  engine::Event<const NetworkAdError&> OnBannerAdLoadFailed;

  virtual void LoadAd(const NetworkAdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Removes the view; later calls do nothing.
  virtual void Destroy() = 0;
  /// Whether the loaded banner is a collapsible one.
  virtual bool IsCollapsible() const = 0;
  virtual NetworkResponseInfo GetResponseInfo() const = 0;
};

}  // namespace sdk
