#pragma once

#include <memory>

#include "platform/content/Registered.h"
#include "platform/sdk/AdNetworkSdk.h"
#include "platform/sdk/CallbackGuard.h"

/// The large native ad the banner area grows into: loaded from the direct
/// network and rendered by it from its "medium" template, as wide as the
/// screen and 36 % of its height, at the bottom.
class NativeOverlayAdView : public content::Registered<NativeOverlayAdView> {
 public:
  static void Describe(content::TypeBuilder<NativeOverlayAdView>&) {}

  /// Replaces the held ad by a fresh load of the remote overlay unit.
  void LoadAd();
  void ShowAd();
  void HideAd();
  void RenderAd();
  void DestroyAd();
  /// The rendered size for the current screen, in pixels.
  static sdk::NetworkAdSize RenderSize();

  sdk::NetworkNativeAdOptions Option;
  sdk::NetworkNativeTemplateStyle Style{"medium"};
  bool IsLoaded = false;
  bool IsShowed = false;

 private:
  using Ad = std::shared_ptr<sdk::NetworkNativeOverlayAd>;
  void Loaded(Ad ad, std::optional<sdk::NetworkAdError> error);
  void RegisterHandlers(sdk::NetworkNativeOverlayAd& ad);

  Ad _nativeOverlayAd;
  sdk::CallbackGuard _guard;
};
