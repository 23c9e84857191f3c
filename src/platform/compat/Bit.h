#pragma once

#include <bit>
#include <cstring>
#include <type_traits>

namespace compat {

/// std::bit_cast by copying the bytes, for the web build's libc++ 13 that lacks it.
template <class To, class From>
To CopyBitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

#ifdef __cpp_lib_bit_cast
using std::bit_cast;
#else
template <class To, class From>
To bit_cast(const From& from) noexcept {
  return CopyBitCast<To>(from);
}
#endif

}  // namespace compat
