#pragma once

#include <optional>
#include <string>

#include "app/GhostRun.h"
#include "app/Replay.h"

namespace app {

/// The best run of a map as the data folder keeps it: `runs/level_N.json`, a replay that `--replay`
/// plays, with the rider's poses under "ghost" for the ghost that rides along.
struct BestRun {
  Replay replay;
  GhostRun ghost;

  /// The folder of best runs in the data folder `dataDir`.
  static std::string RunsDirIn(const std::string& dataDir);
  /// The file of map `map` in `runsDir`.
  static std::string PathOf(const std::string& runsDir, int map);
  /// Null with `error` set when `text` is not a replay with a ghost.
  static std::optional<BestRun> FromText(const std::string& text, std::string& error);
  /// The same from a file of at most 16 MB; the error names the file.
  static std::optional<BestRun> Load(const std::string& path, std::string& error);
  /// Writes a temporary file beside `path` and renames it over `path`, so a
  /// crash leaves the old run or the new one, never half of either.
  bool Save(const std::string& path, std::string& error) const;
};

}  // namespace app
