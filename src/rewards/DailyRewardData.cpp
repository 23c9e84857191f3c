/*
 * Runs the login sequence's check, position lookup and claim on one shared search, so for the same
 * save and day number they agree on the entry.
 */
#include "rewards/DailyRewardData.h"

#include <algorithm>

#include "platform/compat/Ranges.h"

namespace {
template <class Days>
auto FirstClaimable(Days& days, const SaveData& save, int today) {
  return compat::ranges::find_if(days, [&](const auto& d) { return d.IsClaimable(save, today); });
}
}  // namespace

bool DailyRewardData::Claimable(const SaveData& save, int today) const {
  return FirstClaimable(Datas, save, today) != Datas.end();
}

int DailyRewardData::GetDayClaimable(const SaveData& save, int today) const {
  auto it = FirstClaimable(Datas, save, today);
  // 0 is also the first day's position, so a caller has to ask Claimable to tell the two apart.
  return it == Datas.end() ? 0 : static_cast<int>(it - Datas.begin());
}

void DailyRewardData::Claim(SaveData& save, int today, bool IsWatchAds) const {
  auto it = FirstClaimable(Datas, save, today);
  if (it != Datas.end()) it->ClaimReward(save, today, IsWatchAds);
}
