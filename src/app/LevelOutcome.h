#pragma once

#include <nlohmann/json_fwd.hpp>

#include <utility>
#include <vector>

#include "app/ActiveRider.h"
#include "platform/engine/Component.h"

namespace app {

/// Physics steps in one second of a recorded run.
inline constexpr double kStepsPerSecond = 50.0;

/// Watches a level run for its outcome: the finish (win, reported by the
/// finish itself), the rider's death before it (lose), or neither (timeout).
/// The run is over once the result screen would open.
class LevelOutcome : public engine::ComponentOf<LevelOutcome> {
 public:
  int level = 0;
  bool bonus = false;
  /// Adds "x", the drive's position along the map, "xMax", the farthest it
  /// got, and "farthest", the second it got there, for tools that search for
  /// solutions (a run that times out has stalled there), and "wait", its
  /// longest stop.
  bool reportProgress = false;

  /// How long after a win or a death its result screen opens (real seconds).
  static double ScreenDelay(bool won);
  /// True once the result is settled and its screen would be up.
  bool Done() const;
  /// The run's length in seconds of its steps: up to its result, or so far.
  double Seconds() const;
  /// Adds level, bonus, result, seconds, the broken parts and the world's
  /// hash to `line`.
  void Report(nlohmann::json& line) const;

  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  enum class Result { None, Win, Lose };
  void Settle(Result result);
  /// Adds "wait": the longest the drive went without a metre of new
  /// headway ("seconds"), from when ("from") and where it stood meanwhile
  /// ("x").
  void ReportLongestWait(nlohmann::json& line) const;
  ActiveRider rider_;
  Result result_ = Result::None;
  long endStep_ = 0;
  /// Each new farthest point (a metre beyond the last) and its step.
  std::vector<std::pair<long, float>> highs_;
  double settledAt_ = 0.0;  // real seconds
};

}  // namespace app
