#include "core/EnumNames.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 4> kCharacters = {"the_Titan", "Dapper_Gent", "Fryer",
                                                         "AgentNoir"};
constexpr std::array<std::string_view, 6> kWheels = {"Origin", "bike_1", "bike_2",
                                                     "bike_3", "bike_4", "bike_5"};

template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)]
                                                      : std::string_view{};
}
}  // namespace

std::string_view CharacterTypeName(CharacterType t) {
  return NameOf(kCharacters, static_cast<int>(t));
}

std::string_view WheelTypeName(WheelType t) {
  return NameOf(kWheels, static_cast<int>(t));
}
