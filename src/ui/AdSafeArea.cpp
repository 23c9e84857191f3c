#include "ui/AdSafeArea.h"

#include <algorithm>

#include "ads/BannerArea.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

void AdSafeArea::Start() {
  // Later offsets start from this position, so they do not add up: at rest y 500, inset 100 gives
  // 400, then inset 60 gives 440.
  if (auto* rect = gameObject().GetComponent<ui::RectTransform>()) rest_ = rect->anchoredPosition();
}

void AdSafeArea::LateUpdate() {
  // The screens already stand above the banner's room.
  float inset = std::max(0.0f, BannerArea::BottomInset() - BannerArea::SlotHeight());
  if (inset == applied_) return;
  auto* rect = gameObject().GetComponent<ui::RectTransform>();
  if (!rect) return;
  applied_ = inset;
  // y points down on the canvas.
  rect->SetAnchoredPosition({rest_.x, rest_.y - inset});
}
