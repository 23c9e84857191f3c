/*
 * Reaches the home screen by looking it up in the UI manager, so while the manager or the panel
 * does not exist, badge refreshes and ad toggles simply do nothing.
 */
#include "rewards/HomeScreen.h"

#include "rewards/PanelDailyReward.h"
#include "rewards/PanelLuckyPopup.h"
#include "ui/PanelHome.h"
#include "ui/UIManager.h"

namespace homescreen {
namespace {
PanelHome* Home() {
  return UIManager::Instance ? dynamic_cast<PanelHome*>(UIManager::Instance->Find("PanelHome"))
                             : nullptr;
}
}  // namespace

void RefreshBadges() {
  if (PanelHome* home = Home()) home->UpdateUiNoti();
}

void WireNativeAd(const engine::Component& screens) {
  auto off = [] {
    // The panel is looked up when the event fires, and a disabled one is left alone.
    if (PanelHome* home = Home(); home && home->isActiveAndEnabled()) home->OffNative();
  };
  auto on = [] {
    if (PanelHome* home = Home(); home && home->isActiveAndEnabled()) home->OnNative();
  };
  for (engine::Event<>* e : {&PanelDailyReward::OnDailyPopup, &PanelLuckyPopup::OnLuckyPopup}) {
    e->Subscribe(&screens, off);
  }
  for (engine::Event<>* e : {&PanelDailyReward::OffDailyPopup, &PanelLuckyPopup::OffLuckyPopup}) {
    e->Subscribe(&screens, on);
  }
}

}  // namespace homescreen
