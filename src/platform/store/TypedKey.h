#pragma once

#include <limits>
#include <string_view>

namespace store {

/// A save-store key together with the value a read gives while it is absent
/// and the range of values its readers rely on, so each key's name, default
/// and range are declared once.
template <class T>
struct TypedKey {
  std::string_view name;
  T whenAbsent;
  T lowest = std::numeric_limits<T>::lowest();
  T highest = std::numeric_limits<T>::max();
};

}  // namespace store
