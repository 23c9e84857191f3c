#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace gametest {

/// A parameterised case's name that `ctest -R` can pick: its number and the
/// words of `what` (letters and digits, the rest as single underscores),
/// at most 48 characters of them.
inline std::string CaseName(size_t index, std::string_view what) {
  std::string name = std::to_string(index) + "_";
  for (char c : what) {
    if (name.size() >= 48) break;
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (name.back() != '_')
      name += '_';
  }
  while (name.back() == '_') name.pop_back();
  return name;
}

}  // namespace gametest
