#pragma once

#include "platform/sdk/NetworkAdEvents.h"

namespace sdk {

/// A native ad the network renders itself from a template, over the game.
class NetworkNativeOverlayAd : public NetworkAdEvents {
 public:
  virtual ~NetworkNativeOverlayAd() = default;
  /// Renders with `style` at `size` (screen pixels) and shows it at `position`.
  virtual void RenderTemplate(const NetworkNativeTemplateStyle& style, NetworkAdSize size,
                              NetworkAdPosition position) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual NetworkResponseInfo GetResponseInfo() const = 0;
};

}  // namespace sdk
