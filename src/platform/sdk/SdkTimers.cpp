/*
 * Runs callbacks after a real-time delay by starting one engine routine per call and keeping its
 * handle, so that Cancel or destruction can stop those still waiting.
 */
#include "platform/sdk/SdkTimers.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace sdk {
namespace {

engine::Routine CallAfter(double seconds, std::function<void()> call) {
  co_await engine::WaitForSecondsRealtime(seconds);
  call();
}

}  // namespace

SdkTimers::~SdkTimers() {
  Cancel();
}

void SdkTimers::After(double seconds, std::function<void()> call) {
  engine::RoutineScheduler& routines = engine_.routines();
  // Handles of finished routines are dropped here, which keeps the list from growing over a long
  // session.
  std::erase_if(pending_, [&](engine::RoutineHandle h) { return !routines.IsRunning(h); });
  pending_.push_back(routines.Start(CallAfter(seconds, std::move(call)), nullptr, "SdkTimer"));
}

void SdkTimers::Cancel() {
  for (engine::RoutineHandle h : pending_) engine_.routines().Stop(h);
  pending_.clear();
}

}  // namespace sdk
