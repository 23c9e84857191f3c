/*
 * Switches one scene object on and off for callers that reach the controller through the static
 * pointer I, which is null until Awake has run.
 */
#include "ads/NativeBannerController.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"

NativeBannerController* NativeBannerController::I = nullptr;

void NativeBannerController::Describe(content::TypeBuilder<NativeBannerController>& t) {
  t.Field("_nativeBanner", &NativeBannerController::_nativeBanner, content::Required);
}

void NativeBannerController::Awake() {
  I = this;
}

void NativeBannerController::OnDestroy() {
  if (I == this) I = nullptr;
}

void NativeBannerController::ShowNativeBanner() {
  if (_nativeBanner) _nativeBanner->SetActive(true);
}

void NativeBannerController::HideNativeBanner() {
  if (_nativeBanner) _nativeBanner->SetActive(false);
}
