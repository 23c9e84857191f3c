#pragma once

#include <functional>
#include <memory>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThreadQueue.h"

namespace engine {

/// The engine's one timer for worker waits, however many are pending, so a
/// wait per rider death costs a list entry, not a thread. On the desktop the
/// waits run on one thread that starts with the first wait and is joined by
/// `Stop`; in the browser, which has no threads, they are checked once a frame.
class WorkerTimer {
 public:
  WorkerTimer(Clock& clock, MainThreadQueue& queue);
  ~WorkerTimer();
  WorkerTimer(const WorkerTimer&) = delete;
  WorkerTimer& operator=(const WorkerTimer&) = delete;

  /// Main thread. Posts `done(true)` to the main-thread queue once `deadline`
  /// passes on the clock, or `done(false)` when `token` is cancelled first or
  /// the timer stops.
  void Start(double deadline, CancellationToken token, std::function<void(bool)> done);
  /// Ends every pending wait (as cancelled unless its time has come). Later
  /// waits start the timer again.
  void Stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace engine
