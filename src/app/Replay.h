#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace app {

/// Keys held from one physics step on: a direction ("L", "R") and jump ("J").
struct ReplayKeys {
  bool left = false;
  bool right = false;
  bool jump = false;
  bool operator==(const ReplayKeys&) const = default;
  /// "L", "R" and "J" in that order, as the file writes them.
  std::string Text() const;
  /// Reads letters from "LRJ"; any other letter is an error.
  static std::optional<ReplayKeys> Parse(const std::string& text);
};

/// A recorded run: the level it plays and the keys per physics step, counted
/// from the moment the rider is active. Each entry holds until the next.
struct Replay {
  struct Step {
    long step = 0;
    ReplayKeys keys;
  };
  int level = 0;
  bool bonus = false;
  std::vector<Step> steps;
  /// The world's hash at the end of the recorded run, when it was written.
  std::optional<std::string> hash;
  /// How long the recorded run lasted until its result (a win: the finish),
  /// in seconds of its steps, when it was written: a shipped solution's time
  /// is its map's par.
  std::optional<double> seconds;

  /// The keys held on physics step `step`.
  ReplayKeys KeysAt(long step) const;
  /// Adds an entry when the keys differ from the last one.
  void Record(long step, ReplayKeys keys);
  /// Marks a jump on `step`, the last step recorded: jump is down on it only.
  void RecordJump(long step);

  /// `{"level":N,"bonus":false,"steps":[[0,"R"],[120,"RJ"],...],"hash":"...","seconds":S}`;
  /// steps must rise, the hash and the seconds (a positive number) are optional. Null with `error`
  /// set when the file is not such a replay.
  static std::optional<Replay> FromJson(const nlohmann::json& j, std::string& error);
  /// The same from JSON text, nested no deeper than any JSON the game reads.
  static std::optional<Replay> FromText(const std::string& text, std::string& error);
  static std::optional<Replay> Load(const std::string& path, std::string& error);
  nlohmann::json ToJson() const;
  bool Save(const std::string& path) const;
  /// Writes `hash` and `seconds` into the replay file at `path`, leaving the
  /// rest of the file as it was. False with `error` set when it cannot.
  static bool Stamp(const std::string& path, const std::string& hash, double seconds,
                    std::string& error);
};

}  // namespace app
