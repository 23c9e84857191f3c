#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Ref.h"

namespace ui {
class RectTransform;
}

/// A banner slot that periodically gives way to a medium rectangle: every
/// refresh period the loaded MREC replaces the banner at the top centre for
/// the auto-close time.
class BannerAdsController : public content::Registered<BannerAdsController> {
 public:
  static void Describe(content::TypeBuilder<BannerAdsController>& t);
  static inline engine::InstanceSlot<BannerAdsController> I;

  void Show();
  void Hide();
  void CloseMrecBanner();
  void HideMrecBanner();
  void ActiveBannerZone();
  void DeActiveBannerZone();

  void Awake() override;
  void Start() override;

  engine::ObjectRef _nativeBannerZone;
  engine::ObjectRef _mrecBannerZone;
  engine::Ref<ui::RectTransform> _nativeBannerRect;
  engine::Ref<ui::RectTransform> _canvasRect;

 private:
  void ShowBannerCustomRefresh();
  engine::Routine MrecCycle();
  engine::Routine CloseAfter(double seconds);
};
