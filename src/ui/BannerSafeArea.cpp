/*
 * Stretches an area over its parent and keeps its bottom edge above the banner's room, compared
 * afresh every frame but resized only on a change. AddTo applies the room at once, so the first
 * layout already has it.
 */
#include "ui/BannerSafeArea.h"

#include "ads/BannerArea.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

BannerSafeArea& BannerSafeArea::AddTo(engine::GameObject& area) {
  auto* rect = area.GetComponent<ui::RectTransform>();
  if (!rect) rect = area.AddComponent<ui::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 1};
  // Pinned at the top: giving the banner room moves only the bottom edge.
  rect->pivot = {0.5f, 0};
  rect->sizeDelta = {0, 0};
  rect->SetAnchoredPosition({0, 0});
  auto* safe = area.AddComponent<BannerSafeArea>();
  safe->Apply(BannerArea::SlotHeight());
  return *safe;
}

void BannerSafeArea::LateUpdate() {
  Apply(BannerArea::SlotHeight());
}

// `applied_` starts at -1, so even a room of 0 is applied the first time. The rect is used
// untested because AddTo makes sure there is one.
void BannerSafeArea::Apply(float room) {
  if (room == applied_) return;
  applied_ = room;
  auto* rect = gameObject().GetComponent<ui::RectTransform>();
  rect->Resize({0, -room});
}
