#pragma once

#include <string_view>

#include "core/CharacterType.h"
#include "core/WheelType.h"

/// The enumerators' names, as analytics events and skin names use them.
std::string_view CharacterTypeName(CharacterType t);
std::string_view WheelTypeName(WheelType t);
