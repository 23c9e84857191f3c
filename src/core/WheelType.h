#pragma once

#include <cstdint>

/// Vehicles; saved as their numbers. The names are also the vehicle skins'
/// names in the rider's skeleton.
enum class WheelType : int32_t {
  Origin = 0,
  bike_1 = 1,
  bike_2 = 2,
  bike_3 = 3,
  bike_4 = 4,
  bike_5 = 5,
};
