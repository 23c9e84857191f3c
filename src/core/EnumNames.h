#pragma once

#include <array>
#include <string_view>

#include "core/CharacterType.h"
#include "core/WheelType.h"

/// The enumerators' names in value order, as analytics events, skin names
/// and data files use them.
inline constexpr std::array<std::string_view, 4> kCharacterTypeNames = {"the_Titan", "Dapper_Gent",
                                                                        "Fryer", "AgentNoir"};
inline constexpr std::array<std::string_view, 6> kWheelTypeNames = {"Origin", "bike_1", "bike_2",
                                                                    "bike_3", "bike_4", "bike_5"};

std::string_view CharacterTypeName(CharacterType t);
std::string_view WheelTypeName(WheelType t);
