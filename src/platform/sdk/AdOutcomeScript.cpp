/*
 * Picks the outcome of each ad load and show. Outcomes queued for a format are used up first,
 * oldest first; once its queue is empty, the configured rates decide. All formats draw from one
 * generator, so repeating a run needs the same seed and the same order of calls.
 */
#include "platform/sdk/AdOutcomeScript.h"

namespace sdk {

void AdOutcomeScript::Configure(double fillRate, double loadErrorRate, double displayFailRate,
                                uint32_t seed) {
  fillRate_ = fillRate;
  loadErrorRate_ = loadErrorRate;
  displayFailRate_ = displayFailRate;
  random_.seed(seed);
}

void AdOutcomeScript::QueueLoad(AdKind kind, LoadOutcome outcome) {
  loads_[Index(kind)].push_back(outcome);
}

void AdOutcomeScript::QueueShow(AdKind kind, ShowOutcome outcome) {
  shows_[Index(kind)].push_back(outcome);
}

void AdOutcomeScript::ClearQueues() {
  for (auto& q : loads_) q.clear();
  for (auto& q : shows_) q.clear();
}

// Rates at or beyond 0 and 1 are settled without a draw, leaving the generator where it was.
bool AdOutcomeScript::Chance(double rate) {
  if (rate <= 0.0) return false;
  if (rate >= 1.0) return true;
  return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < rate;
}

LoadOutcome AdOutcomeScript::NextLoad(AdKind kind) {
  auto& q = loads_[Index(kind)];
  if (!q.empty()) {
    LoadOutcome o = q.front();
    q.pop_front();
    return o;
  }
  // The fill rate applies only to loads that did not fail: error 0.2 and fill 0.5 give 20% Error,
  // 40% Fill and 40% NoFill.
  if (Chance(loadErrorRate_)) return LoadOutcome::Error;
  return Chance(fillRate_) ? LoadOutcome::Fill : LoadOutcome::NoFill;
}

ShowOutcome AdOutcomeScript::NextShow(AdKind kind) {
  auto& q = shows_[Index(kind)];
  if (!q.empty()) {
    ShowOutcome o = q.front();
    q.pop_front();
    return o;
  }
  return Chance(displayFailRate_) ? ShowOutcome::DisplayFail : ShowOutcome::Complete;
}

}  // namespace sdk
