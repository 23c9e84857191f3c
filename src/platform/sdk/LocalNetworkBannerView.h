#pragma once

#include <memory>
#include <string>

#include "platform/sdk/LocalNetworkContext.h"
#include "platform/sdk/NetworkBannerView.h"

namespace sdk {

/// A banner view of the local network: a labelled placeholder at the top or
/// bottom of the screen, as wide and high as it was created. A collapsible
/// banner first shows expanded, three times as high; a tap collapses it to
/// its created size, after which taps are clicks.
class LocalNetworkBannerView : public NetworkBannerView,
                               public std::enable_shared_from_this<LocalNetworkBannerView> {
 public:
  LocalNetworkBannerView(LocalNetworkContext& context, std::string adUnitId, NetworkAdSize size,
                         NetworkAdPosition position);
  ~LocalNetworkBannerView() override;

  void LoadAd(const NetworkAdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool IsCollapsible() const override { return collapsible_; }
  NetworkResponseInfo GetResponseInfo() const override { return response_; }

 private:
  void Loaded(bool collapsible);
  void Refresh();
  void Tap();
  /// Places and labels the placeholder for the current expanded state.
  void Layout();

  LocalNetworkContext& context_;
  std::string adUnitId_;
  int placeholder_ = 0;
  int generation_ = 0;
  NetworkResponseInfo response_;
  bool loaded_ = false;
  bool hidden_ = false;
  bool paid_ = false;
  bool collapsible_ = false;
  bool expanded_ = false;
  AdRect created_;
};

}  // namespace sdk
