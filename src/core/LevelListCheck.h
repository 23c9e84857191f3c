#pragma once

#include <string>
#include <vector>

/// The rule the level list must keep for the records to agree with the
/// screens: a map's finish records `Index` + 1 as passed, while the level
/// list and the result screen read passed levels as positions, so each map's
/// `Index` must be its position in its list minus one.
struct LevelListCheck {
  /// Problems with the level list in `<assetsDir>/templates/LevelFlow.json`,
  /// one line each; empty when every map keeps the rule.
  static std::vector<std::string> Problems(const std::string& assetsDir);
};
