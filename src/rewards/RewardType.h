#pragma once

#include <cstdint>

/// What a daily-reward day or a lucky-spin slot pays.
enum class RewardType : int32_t {
  Coin = 0,
  Character = 1,
  Wheel = 2,
};
