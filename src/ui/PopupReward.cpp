#include "ui/PopupReward.h"

#include "ads/NativeOverlayCollapController.h"
#include "platform/content/TypeBuilder.h"

void PopupReward::Describe(content::TypeBuilder<PopupReward>&) {}

// The overlay would cover the pop-up: only the small banner while it is up.
void PopupReward::OnEnable() {
  OnPopup.Raise();
  if (NativeOverlayCollapController* overlay = NativeOverlayCollapController::I) {
    overlay->HideBanner();
    overlay->ShowSmallBanner();
  }
}

void PopupReward::OnDisable() {
  OffPopup.Raise();
}
