#pragma once

#include <cstdint>

/// How a vehicle is obtained. Skins are all bought or unlocked by an ad.
enum class AcquisitionType : int32_t {
  CoinPurchase = 0,
  LuckySpin = 1,
  DaylyLogin = 2,
};
