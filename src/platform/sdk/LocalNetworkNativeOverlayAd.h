/*
 * Declares an overlay that has its response from construction but nothing on the surface until
 * RenderTemplate runs. Show and Hide then toggle it, and Destroy removes it for good.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/LocalNetworkContext.h"
#include "platform/sdk/NetworkNativeOverlayAd.h"

namespace sdk {

/// A native overlay of the local network: once rendered, a labelled
/// placeholder of the rendered size at its position.
class LocalNetworkNativeOverlayAd
    : public NetworkNativeOverlayAd,
      public std::enable_shared_from_this<LocalNetworkNativeOverlayAd> {
 public:
  LocalNetworkNativeOverlayAd(LocalNetworkContext& context, std::string adUnitId)
      : context_(context), adUnitId_(std::move(adUnitId)), response_(context.NextResponse()) {}
  // Removes the placeholder through the context, which must therefore outlive the overlay.
  ~LocalNetworkNativeOverlayAd() override;

  void RenderTemplate(const NetworkNativeTemplateStyle& style, NetworkAdSize size,
                      NetworkAdPosition position) override;
  void Show() override { SetVisible(true); }
  void Hide() override { SetVisible(false); }
  void Destroy() override;
  NetworkResponseInfo GetResponseInfo() const override { return response_; }

 private:
  void SetVisible(bool visible);

  LocalNetworkContext& context_;
  std::string adUnitId_;
  NetworkResponseInfo response_;
  // Zero while nothing is placed, both before the first render and after Destroy; `destroyed_`
  // tells the two apart.
  int placeholder_ = 0;
  bool destroyed_ = false;
  bool paid_ = false;
};

}  // namespace sdk
