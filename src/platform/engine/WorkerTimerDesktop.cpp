/*
 * Runs worker waits on one background thread, with the state it shares with the caller held in
 * Impl. Start and Stop change the list and the stop flag under the mutex and signal the thread.
 * The thread never calls an answer itself: it posts each one to the main-thread queue.
 */
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/WorkerTimer.h"

namespace engine {

struct WorkerTimer::Impl {
  struct Wait {
    double deadline;
    CancellationToken token;
    int ticket;
    std::function<void(bool)> done;
  };

  Impl(Clock& c, MainThreadQueue& q) : clock(c), queue(q) {}
  void Run();
  /// Moves the waits that are over into `over`; returns the earliest deadline left.
  double TakeOver(std::vector<Wait>& over, std::vector<bool>& results);

  Clock& clock;
  MainThreadQueue& queue;
  // Guards waits and stopping while the thread runs.
  std::mutex mutex;
  std::condition_variable wake;
  std::vector<Wait> waits;
  bool stopping = false;
  // Joinable from the first Start until Stop joins it, which is how both tell whether it is
  // running.
  std::thread thread;
};

WorkerTimer::WorkerTimer(Clock& clock, MainThreadQueue& queue)
    : impl_(std::make_shared<Impl>(clock, queue)) {}

WorkerTimer::~WorkerTimer() {
  Stop();
}

void WorkerTimer::Start(double deadline, CancellationToken token, std::function<void(bool)> done) {
  Impl& s = *impl_;
  // Comes before the push, which moves the token away.
  int ticket = s.clock.BeginWait(deadline, token);
  {
    std::lock_guard lock(s.mutex);
    s.waits.push_back({deadline, std::move(token), ticket, std::move(done)});
  }
  s.wake.notify_one();
  // The thread holds a plain reference to Impl, so it must be joined before Impl goes; the
  // destructor does this through Stop.
  if (!s.thread.joinable()) s.thread = std::thread([&s] { s.Run(); });
}

void WorkerTimer::Stop() {
  Impl& s = *impl_;
  if (!s.thread.joinable()) return;
  {
    std::lock_guard lock(s.mutex);
    s.stopping = true;
  }
  s.wake.notify_one();
  s.thread.join();
  s.stopping = false;
}

// Needs the mutex held. At time 5, a wait due at 4 is taken with true, a cancelled one due at 9
// with false, and a live one due at 7 stays, so 7 is returned. With none left the result is
// infinity.
double WorkerTimer::Impl::TakeOver(std::vector<Wait>& over, std::vector<bool>& results) {
  double now = clock.Now();
  double next = std::numeric_limits<double>::infinity();
  std::erase_if(waits, [&](Wait& w) {
    bool reached = now >= w.deadline;
    if (!reached && !stopping && !w.token.IsCancellationRequested()) {
      next = std::min(next, w.deadline);
      return false;
    }
    results.push_back(reached);
    over.push_back(std::move(w));
    return true;
  });
  return next;
}

void WorkerTimer::Impl::Run() {
  std::unique_lock lock(mutex);
  for (;;) {
    wake.wait(lock, [this] { return stopping || !waits.empty(); });
    std::vector<Wait> over;
    std::vector<bool> results;
    double next = TakeOver(over, results);
    // Read under the lock; once stopping is set, TakeOver has emptied the list, so the last
    // answers are still posted before the thread returns.
    bool done = stopping && waits.empty();
    lock.unlock();
    for (size_t i = 0; i < over.size(); ++i) {
      bool ok = results[i];
      queue.Post([fn = std::move(over[i].done), ok] { fn(ok); });
      clock.EndWait(over[i].ticket);
    }
    if (done) return;
    if (over.empty()) clock.Nap(next);
    lock.lock();
  }
}

}  // namespace engine
