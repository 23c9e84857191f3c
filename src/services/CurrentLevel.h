#pragma once

#include <functional>
#include <optional>

namespace services {

/// The level number analytics reports with ad revenue: the current level
/// position + 1, or -1 while no level flow exists (the splash, for example).
/// The app installs a source that asks the level flow, which sits above the
/// services.
class CurrentLevel {
 public:
  using Source = std::function<std::optional<int>()>;
  /// The 1-based level number, or -1 without a source or a level.
  static int Number();
  /// `source` gives the 0-based current level; an empty source removes it.
  static void SetSource(Source source);
};

}  // namespace services
