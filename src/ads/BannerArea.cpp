/*
 * Measures the bottom strip that ads occupy in two ways: a reserved height, gated by ad removal
 * and the remote switch, and a live height taken from whatever covers the edge at the moment of
 * the call.
 */
#include "ads/BannerArea.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "ads/NativeOverlayCollapController.h"
#include "ads/RemoteValues.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

float ZoneHeight(const engine::ObjectRef& zone) {
  if (!zone || !zone->activeInHierarchy()) return 0;
  auto* rect = zone->GetComponent<ui::RectTransform>();
  return rect ? rect->CanvasBounds().h : 0;
}

}  // namespace

float BannerArea::SlotHeight() {
  AdsManager* ads = AdsManager::Instance;
  if (!ads || AdsManager::IsRemoveAds() ||
      !RemoteValues::Bool(services::EnumRemoteVarible::banner_ad_on_off))
    return 0;
  return ads->BannerSlotHeight();
}

float BannerArea::BottomInset() {
  float inset = 0;
  if (AdsManager* ads = AdsManager::Instance) inset = ads->BannerPixelHeight();
  // The areas share one edge, so the tallest counts and not the sum: heights 150, 0 and 400 give
  // 400.
  if (NativeOverlayCollapController* c = NativeOverlayCollapController::I)
    inset = std::max({inset, ZoneHeight(c->_nativeBannerZone), ZoneHeight(c->_mrecBannerZone)});
  return inset;
}
