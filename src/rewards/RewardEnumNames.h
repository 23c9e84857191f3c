#pragma once

#include <array>
#include <string_view>

/// The names of the reward enumerations in value order, as data files use them.
inline constexpr std::array<std::string_view, 3> kAcquisitionTypeNames = {
    "CoinPurchase", "LuckySpin", "DaylyLogin"};
inline constexpr std::array<std::string_view, 3> kRewardTypeNames = {"Coin", "Character", "Wheel"};
