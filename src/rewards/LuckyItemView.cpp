/*
 * Draws one slot's icon and coin amount from the slot record set by InitData, which has to come
 * before UpdateUI.
 */
#include "rewards/LuckyItemView.h"

#include "platform/content/Strings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "rewards/LuckySpinItemData.h"
#include "rewards/RewardsContext.h"

void LuckyItemView::InitData(const LuckySpinItemData& d) {
  data = &d;
}

void LuckyItemView::UpdateUI() {
  if (!data) return;
  // The prize depends on the save, so a slot whose vehicle has just been won needs another
  // UpdateUI to show its replacement.
  const ItemReward& prize = data->EffectiveReward(rewards::Save());
  icon->sprite = ui::Sprite::Find(prize.Icon);
  txtValue->text = content::Strings::Number(prize.Value);
  txtValue->gameObject().SetActive(prize.type == RewardType::Coin);
}

void LuckyItemView::Describe(content::TypeBuilder<LuckyItemView>& t) {
  t.Field("icon", &LuckyItemView::icon, content::Required)
      .Field("txtValue", &LuckyItemView::txtValue, content::Required);
}
