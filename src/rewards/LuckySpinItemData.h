#pragma once

#include "rewards/ItemReward.h"

/// One slot of the lucky-spin wheel.
struct LuckySpinItemData {
  ItemReward Reward;
  /// The slot's weight; weights are relative and need not add up to 100.
  float Percent = 0;
  /// Paid instead of `Reward` when that is a vehicle the player already owns.
  ItemReward ItemRewardReplace;

  /// The prize this slot pays now.
  const ItemReward& EffectiveReward(const SaveData& save) const {
    return Reward.IsOwnedVehicle(save) ? ItemRewardReplace : Reward;
  }
};
