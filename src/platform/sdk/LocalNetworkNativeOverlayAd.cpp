/*
 * Shows a native ad as a placeholder that is created by the first RenderTemplate and reused by
 * later ones, which only move and relabel it. Rendering also makes it visible, and the first time
 * it is visible queues the impression and the payment. Destroy is final: rendering afterwards does
 * nothing.
 */
#include "platform/sdk/LocalNetworkNativeOverlayAd.h"

namespace sdk {

LocalNetworkNativeOverlayAd::~LocalNetworkNativeOverlayAd() {
  Destroy();
}

void LocalNetworkNativeOverlayAd::RenderTemplate(const NetworkNativeTemplateStyle& style,
                                                 NetworkAdSize size, NetworkAdPosition position) {
  if (destroyed_) return;
  if (!placeholder_) {
    std::weak_ptr<LocalNetworkNativeOverlayAd> self = weak_from_this();
    AdPlaceholder p;
    p.onClick = [self] {
      if (auto ad = self.lock()) ad->OnAdClicked.Raise();
    };
    placeholder_ = context_.surface.AddPlaceholder(std::move(p));
  }
  AdPlaceholder* p = context_.surface.Placeholder(placeholder_);
  auto w = static_cast<float>(size.Width);
  auto h = static_cast<float>(size.Height);
  float y = position == NetworkAdPosition::Top ? 0.0f : TestAdSurface::CanvasHeight() - h;
  // Centred across the canvas: on a width of 400, an ad 300 wide starts at x 50.
  p->rect = {(TestAdSurface::CanvasWidth() - w) / 2.0f, y, w, h};
  p->label = "Test native overlay (" + style.TemplateId + ") " + adUnitId_;
  SetVisible(true);
}

void LocalNetworkNativeOverlayAd::SetVisible(bool visible) {
  AdPlaceholder* p = context_.surface.Placeholder(placeholder_);
  if (!p) return;
  p->visible = visible;
  // paid_ is never cleared, so rendering or showing the ad again does not pay twice.
  if (!visible || paid_) return;
  paid_ = true;
  std::weak_ptr<LocalNetworkNativeOverlayAd> self = weak_from_this();
  NetworkAdValue value = context_.PaidValue();
  context_.timers.After(0.0, [self, value] {
    if (auto ad = self.lock()) {
      ad->OnAdImpressionRecorded.Raise();
      ad->OnAdPaid.Raise(value);
    }
  });
}

void LocalNetworkNativeOverlayAd::Destroy() {
  destroyed_ = true;
  if (!placeholder_) return;
  context_.surface.RemovePlaceholder(placeholder_);
  // Zero means no placeholder, which makes a second Destroy, such as the destructor's, harmless.
  placeholder_ = 0;
}

}  // namespace sdk
