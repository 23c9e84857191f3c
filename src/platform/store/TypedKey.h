#pragma once

#include <string_view>

namespace store {

/// A save-store key together with the value a read gives while it is absent,
/// so each key's name and default are declared once.
template <class T>
struct TypedKey {
  std::string_view name;
  T whenAbsent;
};

}  // namespace store
