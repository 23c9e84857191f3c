#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <random>

namespace sdk {

/// The ad formats a local SDK serves, for scripting their outcomes.
enum class AdKind { Interstitial, Rewarded, Banner, MRec, AppOpen, Native, NativeOverlay, Count };

enum class LoadOutcome { Fill, NoFill, Error };
/// `RewardWithheld`: the ad plays and closes but grants no reward.
enum class ShowOutcome { Complete, DisplayFail, RewardWithheld };

/// Decides what each load and show of a local SDK does: the next queued outcome
/// for that format when a test scripted one, otherwise a seeded random draw
/// from the configured rates.
class AdOutcomeScript {
 public:
  AdOutcomeScript() = default;
  /// Sets the random rates and reseeds.
  void Configure(double fillRate, double loadErrorRate, double displayFailRate, uint32_t seed);

  /// Queues the outcome of a coming load of `kind`.
  void QueueLoad(AdKind kind, LoadOutcome outcome);
  /// Queues the outcome of a coming show of `kind`.
  void QueueShow(AdKind kind, ShowOutcome outcome);
  /// Drops every queued outcome.
  void ClearQueues();

  LoadOutcome NextLoad(AdKind kind);
  ShowOutcome NextShow(AdKind kind);

 private:
  static size_t Index(AdKind k) { return static_cast<size_t>(k); }
  bool Chance(double rate);

  static constexpr size_t kKinds = static_cast<size_t>(AdKind::Count);
  std::array<std::deque<LoadOutcome>, kKinds> loads_;
  std::array<std::deque<ShowOutcome>, kKinds> shows_;
  double fillRate_ = 1.0;
  double loadErrorRate_ = 0.0;
  double displayFailRate_ = 0.0;
  std::mt19937 random_{1};
};

}  // namespace sdk
