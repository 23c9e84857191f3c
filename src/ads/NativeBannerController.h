#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"

/// Shows and hides the native banner that stands in the banner area for
/// users who are not organic.
class NativeBannerController : public content::Registered<NativeBannerController> {
 public:
  static void Describe(content::TypeBuilder<NativeBannerController>& t);
  static inline engine::InstanceSlot<NativeBannerController> I;

  void ShowNativeBanner();
  void HideNativeBanner();

  void Awake() override;

  /// The object carrying the `NativeAdsBannerView`.
  engine::ObjectRef _nativeBanner;
};
