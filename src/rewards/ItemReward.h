#pragma once

#include <cstdint>
#include <string>

#include "core/WheelType.h"
#include "rewards/RewardType.h"

struct SaveData;

/// A prize of the daily reward or the lucky spin.
struct ItemReward {
  RewardType type = RewardType::Coin;
  /// Its picture (a sprite name).
  std::string Icon;
  /// Coins, for a `Coin` prize.
  int32_t Value = 0;
  /// For a `Wheel` prize: the vehicle's number plus one.
  int32_t Id = 0;

  /// The vehicle a `Wheel` prize gives.
  WheelType Vehicle() const { return static_cast<WheelType>(Id - 1); }
  /// A `Wheel` prize whose vehicle the save already lists as unlocked.
  bool IsOwnedVehicle(const SaveData& save) const;
  /// Credits the prize: coins through `UpdateCoin`, a vehicle into the
  /// unlocked list (not equipped). A `Character` prize grants nothing yet.
  void Claim(SaveData& save) const;
  /// `Claim` without telling the coin counters (`SaveData::CreditCoin`).
  void Credit(SaveData& save) const;
};
