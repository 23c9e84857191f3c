#pragma once

#include "core/DataManager.h"
#include "platform/engine/DateTime.h"
#include "rewards/PanelDailyReward.h"
#include "rewards/PanelLuckyPopup.h"
#include "rewards/ShopControl.h"
#include "ui/GameFixture.h"

namespace rewardstest {

/// The game scene of the screen tests, with handles on the reward screens.
class RewardScreens : public uitest::GameFixture {
 protected:
  ShopControl& Shop() {
    return *UIManager::Instance->Find("PanelShop")->GetComponent<ShopControl>();
  }
  PanelDailyReward& Daily() { return UIManager::Instance->Get<PanelDailyReward>(); }
  PanelLuckyPopup& Spin() { return UIManager::Instance->Get<PanelLuckyPopup>(); }
  SaveData& Save() { return DataManager::Instance->SaveData; }
  void OpenShop() {
    Tap("PanelHome/btnShop");
    vm.Run(1.2);
  }
  /// Moves the device's local clock to `day` days after 1 January 2026, at `hour`.
  void SetDate(int day, int hour = 12) {
    engine::DateTime d{2026, 1, 1, hour};
    int64_t ms = d.ToUtcMillis() + static_cast<int64_t>(day) * 86'400'000;
    vm.date.SetLocal(engine::DateTime::FromUtcMillis(ms, 0));
  }
  std::vector<std::string> EventsSince(size_t from) {
    std::vector<std::string> names;
    for (size_t i = from; i < analytics->events.size(); ++i)
      names.push_back(analytics->events[i].name);
    return names;
  }
};

}  // namespace rewardstest
