#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}
class NativeOverlayAdView;

/// Runs the banner area's overlay cycle: every refresh period the loaded
/// native overlay replaces the ordinary banner for the auto-close time, then
/// the banner comes back and a fresh overlay is loaded. Owns the zones that
/// make room for the banner and the overlay.
class NativeOverlayCollapController : public content::Registered<NativeOverlayCollapController> {
 public:
  static void Describe(content::TypeBuilder<NativeOverlayCollapController>& t);
  static inline engine::InstanceSlot<NativeOverlayCollapController> I;

  /// The banner area is wanted: the overlay cycle, or only the ordinary
  /// banner during the tutorials.
  void ShowBanner();
  void ShowSmallBanner();
  void HideBanner();
  void CloseMrecBanner();
  void ActiveBannerZone();
  void DeActiveBannerZone();
  bool IsShow() const { return _isShow; }

  void Awake() override;
  void Start() override;

  engine::Ref<NativeOverlayAdView> _nativeOverlayAdView;
  engine::ObjectRef _nativeBannerZone;
  engine::ObjectRef _mrecBannerZone;
  engine::Ref<ui::RectTransform> _nativeBannerRect;
  engine::Ref<ui::RectTransform> _canvasRect;

 private:
  void ShowBannerCustomRefresh();
  void HideAds();
  engine::Routine OverlayCycle();
  engine::Routine CloseAfter(double seconds);

  bool _isShow = false;
};
