/*
 * Registers the reward screens' component types under their names, adds their pictures and hooks
 * the reward files into the asset check.
 */
#include "rewards/RewardsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "rewards/CharacterShopUI.h"
#include "rewards/CircleLayout.h"
#include "rewards/DailyRewardView.h"
#include "rewards/HomeScreen.h"
#include "rewards/LuckyItemView.h"
#include "rewards/PanelDailyReward.h"
#include "rewards/PanelLuckyPopup.h"
#include "rewards/PanelShop.h"
#include "rewards/RewardFiles.h"
#include "rewards/RewardSprites.h"
#include "rewards/ShopControl.h"
#include "rewards/UISelectItemContainer.h"
#include "rewards/UISelectItemContainerWheel.h"

void RegisterRewardsComponents(content::ComponentRegistry& r) {
  // The reward file loaders report any picture name that Sprite::Find does not know, so the
  // pictures have to be added before a catalogue is read.
  AddRewardSprites();
  r.Add<PanelShop>("PanelShop");
  r.Add<ShopControl>("ShopControl");
  r.Add<CharacterShopUI>("CharacterShopUI");
  r.Add<UISelectItem>("UISelectItem");
  r.Add<UIWheelSelectItem>("UIWheelSelectItem");
  r.Add<UISelectItemContainer>("UISelectItemContainer");
  r.Add<UISelectItemContainerWheel>("UISelectItemContainerWheel");
  r.Add<PanelDailyReward>("PanelDailyReward");
  r.Add<DailyRewardView>("DailyRewardView");
  r.Add<PanelLuckyPopup>("PanelLuckyPopup");
  r.Add<LuckyItemView>("LuckyItemView");
  r.Add<CircleLayout>("CircleLayout");
  rewardfiles::AddToValidator();
}
