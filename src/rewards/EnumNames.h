#pragma once

#include <string_view>

#include "rewards/CharacterType.h"
#include "rewards/WheelType.h"

/// The enumerators' names, as analytics events and skin names use them.
std::string_view CharacterTypeName(CharacterType t);
std::string_view WheelTypeName(WheelType t);
