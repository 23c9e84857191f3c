#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Routine.h"

namespace engine {
class Engine;
}

namespace sdk {

/// Delivers a local SDK's answers: each call runs on the main thread once its
/// real-time delay has passed on the engine clock (a delay of 0 runs on the
/// next frame, never inside the request). Calls still pending when the timers
/// are destroyed are dropped.
class SdkTimers {
 public:
  explicit SdkTimers(engine::Engine& engine) : engine_(engine) {}
  ~SdkTimers();
  SdkTimers(const SdkTimers&) = delete;
  SdkTimers& operator=(const SdkTimers&) = delete;

  /// Runs `call` after `seconds` of real time.
  void After(double seconds, std::function<void()> call);
  /// Drops every pending call.
  void Cancel();

 private:
  engine::Engine& engine_;
  std::vector<engine::RoutineHandle> pending_;
};

}  // namespace sdk
