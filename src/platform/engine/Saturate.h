#pragma once

#include <concepts>
#include <limits>

namespace engine {

/// `a + b`, held at the type's lowest or highest value instead of wrapping:
/// stored counters and balances come from files a player can edit.
template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
}

}  // namespace engine
