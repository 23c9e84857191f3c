/*
 * Checks and advances one login day against the save's claim count: after two claims, Ids 1 and 2
 * are claimed and 3 is next.
 */
#include "rewards/DailyRewardItemData.h"

#include "core/SaveData.h"

bool DailyRewardItemData::IsClaimable(const SaveData& save, int today) const {
  return today > save.Day && save.CountItemClaimed == Id - 1;
}

bool DailyRewardItemData::IsClaimed(const SaveData& save) const {
  return Id - 1 < save.CountItemClaimed;
}

void DailyRewardItemData::ClaimReward(SaveData& save, int today, bool isWatchAds) const {
  // Order and date are not checked here; the caller tests IsClaimable first.
  if (IsClaimed(save)) return;
  if (!isWatchAds) save.Day = today;
  save.CountItemClaimed = Id;
  Reward.Claim(save);
}
