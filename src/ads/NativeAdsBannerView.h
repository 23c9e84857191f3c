/*
 * Declares the native banner panel: the scene references it fills, and the private state that
 * carries a loaded ad from the loader's callback to Update.
 */
#pragma once

#include <memory>

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"
#include "platform/sdk/CallbackGuard.h"
#include "platform/sdk/NetworkNativeAdLoader.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The native ad in the banner area for users who are not organic, requested
/// every `banner_native_refresh_time` scaled seconds while enabled.
class NativeAdsBannerView : public content::Registered<NativeAdsBannerView> {
 public:
  static void Describe(content::TypeBuilder<NativeAdsBannerView>& t);

  void RequestNativeAd();

  void Start() override;
  void OnEnable() override;
  void Update() override;

  engine::ObjectRef _content;
  engine::Ref<ui::Image> _icon;
  engine::Ref<ui::Image> _adChoices;
  engine::Ref<ui::Text> _adHeadline;
  engine::ObjectRef _adHeadLineClickObject;
  engine::Ref<ui::Text> _adCallToAction;
  engine::ObjectRef _adCallToActionClickObject;
  engine::Ref<ui::Text> _adAdvertiser;
  engine::ObjectRef _adAdvertiserClickObject;

 private:
  // True from the load callback until Update has taken the ad or a new request starts.
  bool _isNativeAdLoaded = false;
  std::shared_ptr<sdk::NetworkNativeAd> _nativeAd;
  // Far enough in the past that the first enabling requests at once for usual periods: at game
  // time 5 with a period of 30, 5 + 999 = 1004 seconds seem to have passed.
  double _timeRequestNative = -999.0;
  // Held as a member so the loader outlives the request call; the next request replaces it.
  std::shared_ptr<sdk::NetworkNativeAdLoader> _loader;
  sdk::CallbackGuard _guard;
};
