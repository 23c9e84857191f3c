#pragma once

#include <cstdint>

/// The shop's two tabs.
enum class ShopTabType : int32_t {
  TabCharacter = 0,
  TabWheel = 1,
};
