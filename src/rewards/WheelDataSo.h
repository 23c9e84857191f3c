#pragma once

#include <cstdint>
#include <string>

#include "core/WheelType.h"
#include "rewards/AcquisitionType.h"

struct SaveData;

/// One vehicle of the catalogue (assets/rewards/catalogue.json).
struct WheelDataSo {
  WheelType Type = WheelType::Origin;
  AcquisitionType acquisitionType = AcquisitionType::CoinPurchase;
  /// Coins to buy it (only `CoinPurchase` vehicles are sold).
  int32_t Price = 0;
  std::string Icon;
  bool IsDefault = false;

  /// Owned: a default vehicle, or one in the save's unlocked vehicles.
  bool IsUnlocked(const SaveData& save) const;
};
