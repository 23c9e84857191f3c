#pragma once

#include <cstdint>

#include "rewards/ItemReward.h"

struct SaveData;

/// One day of the login sequence. `today` is a day number
/// (`Extension::CalculateDaysFromStartOfYear`).
struct DailyRewardItemData {
  /// The day's place in the sequence, from 1.
  int32_t Id = 1;
  ItemReward Reward;

  /// Next in sequence, and the last claim by the claim button was on an
  /// earlier day. A clock set back (today < the saved day) never qualifies.
  bool IsClaimable(const SaveData& save, int today) const;
  bool IsClaimed(const SaveData& save) const;
  /// Takes the day unless already claimed. A claim through an ad does not
  /// record the day, so the next day of the sequence is claimable at once.
  void ClaimReward(SaveData& save, int today, bool isWatchAds) const;
};
