#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/CancellationToken.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThreadQueue.h"

namespace engine {

/// The engine's one timer thread: every worker wait runs on it, however many
/// are pending, so a wait per rider death costs a list entry, not a thread.
/// The thread starts with the first wait and is joined by `Stop`.
class WorkerTimer {
 public:
  WorkerTimer(Clock& clock, MainThreadQueue& queue) : clock_(clock), queue_(queue) {}
  ~WorkerTimer() { Stop(); }
  WorkerTimer(const WorkerTimer&) = delete;
  WorkerTimer& operator=(const WorkerTimer&) = delete;

  /// Main thread. Posts `done(true)` to the main-thread queue once `deadline`
  /// passes on the clock, or `done(false)` when `token` is cancelled first or
  /// the timer stops.
  void Start(double deadline, CancellationToken token, std::function<void(bool)> done);
  /// Ends every pending wait (as cancelled unless its time has come) and
  /// joins the thread. Later waits start it again.
  void Stop();

 private:
  struct Wait {
    double deadline;
    CancellationToken token;
    int ticket;
    std::function<void(bool)> done;
  };
  void Run();
  /// Moves the waits that are over into `over`; returns the earliest deadline left.
  double TakeOver(std::vector<Wait>& over, std::vector<bool>& results);

  Clock& clock_;
  MainThreadQueue& queue_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Wait> waits_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
