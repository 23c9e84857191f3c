/*
 * Links the reward pop-ups to the home panel, which is looked up anew on each call and may be
 * absent. WireNativeAd listens to the pop-ups' static events, so opening one turns the native ad
 * off and closing it turns the ad on again.
 */
#include "rewards/HomeScreen.h"

#include "rewards/PanelDailyReward.h"
#include "rewards/PanelLuckyPopup.h"
#include "ui/PanelHome.h"
#include "ui/UIManager.h"

namespace homescreen {
namespace {
PanelHome* Home() {
  // Null without a UIManager, or when the panel found is not a PanelHome.
  return UIManager::Instance ? dynamic_cast<PanelHome*>(UIManager::Instance->Find("PanelHome"))
                             : nullptr;
}

// The key these subscriptions are held under.
const int kOwner = 0;
}  // namespace

void RefreshBadges() {
  if (PanelHome* home = Home()) home->UpdateUiNoti();
}

void WireNativeAd() {
  auto off = [] {
    if (PanelHome* home = Home(); home && home->isActiveAndEnabled()) home->OffNative();
  };
  auto on = [] {
    if (PanelHome* home = Home(); home && home->isActiveAndEnabled()) home->OnNative();
  };
  for (engine::Event<>* e : {&PanelDailyReward::OnDailyPopup, &PanelLuckyPopup::OnLuckyPopup}) {
    // Dropping the old subscription first keeps a repeated call from adding a second handler.
    e->Unsubscribe(&kOwner);
    e->Subscribe(&kOwner, off);
  }
  for (engine::Event<>* e : {&PanelDailyReward::OffDailyPopup, &PanelLuckyPopup::OffLuckyPopup}) {
    e->Unsubscribe(&kOwner);
    e->Subscribe(&kOwner, on);
  }
}

}  // namespace homescreen
