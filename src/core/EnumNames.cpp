/*
 * Looks up names by enumerator value through one bounds-checked template. A number outside the
 * table, such as -1 or 4 for a rider skin, gives an empty view instead of a read past the array.
 */
#include "core/EnumNames.h"

namespace {
template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int value) {
  return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)]
                                                      : std::string_view{};
}
}  // namespace

std::string_view CharacterTypeName(CharacterType t) {
  return NameOf(kCharacterTypeNames, static_cast<int>(t));
}

std::string_view WheelTypeName(WheelType t) {
  return NameOf(kWheelTypeNames, static_cast<int>(t));
}
