#pragma once

#include <cstdint>

/// Rider skins; saved as their numbers.
enum class CharacterType : int32_t {
  the_Titan = 0,
  Dapper_Gent = 1,
  Fryer = 2,
  AgentNoir = 3,
};
