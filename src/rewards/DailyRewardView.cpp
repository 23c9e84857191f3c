/*
 * Draws one day's number, prize and state from the day record that InitData points it at, so
 * InitData must run before UpdateUI can show anything.
 */
#include "rewards/DailyRewardView.h"

#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardItemData.h"
#include "rewards/RewardsContext.h"

void DailyRewardView::InitData(const DailyRewardItemData& d) {
  // Only the address is kept, so the record must outlive the view and must not move, as it would
  // if the vector holding it grew.
  data = &d;
}

void DailyRewardView::UpdateUI() {
  if (!data) return;
  const SaveData& save = rewards::Save();
  textDay->SetKey("daily.day", {int64_t{data->Id}});
  textValueReward->text = content::Strings::Number(data->Reward.Value);
  textValueReward->gameObject().SetActive(data->Reward.type == RewardType::Coin);
  imgIconReward->sprite = ui::Sprite::Find(data->Reward.Icon);
  // Both markers stay hidden for a day that is still ahead.
  goClaimed->SetActive(data->IsClaimed(save));
  goClaimable->SetActive(data->IsClaimable(save, rewards::Today()));
}

void DailyRewardView::Describe(content::TypeBuilder<DailyRewardView>& t) {
  t.Field("textDay", &DailyRewardView::textDay, content::Required)
      .Field("textValueReward", &DailyRewardView::textValueReward, content::Required)
      .Field("goClaimable", &DailyRewardView::goClaimable, content::Required)
      .Field("goClaimed", &DailyRewardView::goClaimed, content::Required)
      .Field("imgIconReward", &DailyRewardView::imgIconReward, content::Required);
}
