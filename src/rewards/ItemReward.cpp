/*
 * Pays a prize into the save by its type, with Claim adding the coin event that Credit leaves to
 * its caller.
 */
#include "rewards/ItemReward.h"

#include <algorithm>

#include "core/SaveData.h"
#include "platform/compat/Ranges.h"
#include "uistate/UICoinEvents.h"

bool ItemReward::IsOwnedVehicle(const SaveData& save) const {
  return type == RewardType::Wheel &&
         compat::ranges::find(save.WheelData, Vehicle()) != save.WheelData.end();
}

void ItemReward::Claim(SaveData& save) const {
  Credit(save);
  // Raised after the credit, so listeners that read the save find the new balance.
  if (type == RewardType::Coin) UICoinEvents::UpdateCoin.Raise();
}

void ItemReward::Credit(SaveData& save) const {
  switch (type) {
    case RewardType::Coin:
      save.CreditCoin(Value);
      break;
    case RewardType::Wheel:
      // A vehicle is listed once, however often it is won.
      if (!IsOwnedVehicle(save)) save.WheelData.push_back(Vehicle());
      break;
    case RewardType::Character:
      break;
  }
}
