/*
 * Switches one required object on and off for callers that reach this controller through I, which
 * is set in Awake; both calls do nothing when the reference is empty.
 */
#include "ads/NativeBannerController.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"

void NativeBannerController::Describe(content::TypeBuilder<NativeBannerController>& t) {
  t.Field("_nativeBanner", &NativeBannerController::_nativeBanner, content::Required);
}

void NativeBannerController::Awake() {
  I.Set(this);
}

void NativeBannerController::ShowNativeBanner() {
  if (_nativeBanner) _nativeBanner->SetActive(true);
}

void NativeBannerController::HideNativeBanner() {
  if (_nativeBanner) _nativeBanner->SetActive(false);
}
