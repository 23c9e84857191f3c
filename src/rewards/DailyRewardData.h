#pragma once

#include <vector>

#include "rewards/DailyRewardItemData.h"

/// The login sequence (assets/rewards/daily-reward.json): one reward per
/// calendar day on which the player claims, taken strictly in order.
struct DailyRewardData {
  std::vector<DailyRewardItemData> Datas;

  /// Some day can be claimed today.
  bool Claimable(const SaveData& save, int today) const;
  /// Position of the first claimable day, 0 when there is none.
  int GetDayClaimable(const SaveData& save, int today) const;
  /// Claims the first claimable day, if any.
  void Claim(SaveData& save, int today, bool IsWatchAds) const;
};
