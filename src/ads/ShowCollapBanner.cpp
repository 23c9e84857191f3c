/*
 * Passes its enable event on to the collapse controller, if there is one.
 */
#include "ads/ShowCollapBanner.h"

#include "ads/NativeOverlayCollapController.h"

void ShowCollapBanner::OnEnable() {
  if (NativeOverlayCollapController::I) NativeOverlayCollapController::I->ShowBanner();
}
