#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/engine/CancellationToken.h"

namespace engine {

/// The one source of real time for the engine: frame times, real-time waits and
/// worker-thread waits all read it. The app uses `SteadyClock`; tests and the
/// headless runner use `VirtualClock` so minutes pass in milliseconds.
class Clock {
 public:
  virtual ~Clock() = default;
  /// Seconds since the clock started; never goes back.
  virtual double Now() const = 0;

  /// Main thread, before the timer thread starts waiting for `deadline`
  /// under `token`. Returns a ticket for `EndWait`.
  virtual int BeginWait(double deadline, const CancellationToken& token) = 0;
  /// Timer thread: sleeps until `deadline`, a change of the time or a short
  /// poll interval, whichever comes first (cancels arrive without a wake-up).
  virtual void Nap(double deadline) = 0;
  /// Timer thread, after it posted a wait's result to the main thread.
  virtual void EndWait(int ticket) = 0;
};

/// Real monotonic time.
class SteadyClock final : public Clock {
 public:
  SteadyClock();
  double Now() const override;
  int BeginWait(double, const CancellationToken&) override { return 0; }
  void Nap(double deadline) override;
  void EndWait(int) override {}

 private:
  std::chrono::steady_clock::time_point start_;
};

/// Time that moves only when told. `Advance` does not return before every
/// worker wait whose deadline has passed, or whose wait was cancelled, has posted
/// its result, so a test or a headless run sees worker results on the same
/// frame every time.
class VirtualClock final : public Clock {
 public:
  double Now() const override;
  void Advance(double seconds);
  void Set(double now);
  int BeginWait(double deadline, const CancellationToken& token) override;
  void Nap(double deadline) override;
  void EndWait(int ticket) override;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  double now_ = 0.0;
  int nextTicket_ = 1;
  struct PendingWait {
    double deadline;
    CancellationToken token;
  };
  std::map<int, PendingWait> waits_;
};

}  // namespace engine
