/*
 * Serves all pending waits from a single thread. Start adds a wait to a list under the mutex and
 * launches the thread if none is running; Run repeatedly takes out the finished waits, posts their
 * answers to the queue and naps until the earliest deadline left. Stop makes every wait count as
 * finished and joins the thread.
 */
#include "platform/engine/WorkerTimer.h"

#include <limits>

namespace engine {

void WorkerTimer::Start(double deadline, CancellationToken token, std::function<void(bool)> done) {
  int ticket = clock_.BeginWait(deadline, token);
  {
    std::lock_guard lock(mutex_);
    waits_.push_back({deadline, std::move(token), ticket, std::move(done)});
  }
  wake_.notify_one();
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
}

void WorkerTimer::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // Reset only after the join, so a later Start can launch a fresh thread.
  stopping_ = false;
}

double WorkerTimer::TakeOver(std::vector<Wait>& over, std::vector<bool>& results) {
  double now = clock_.Now();
  double next = std::numeric_limits<double>::infinity();
  std::erase_if(waits_, [&](Wait& w) {
    // The deadline decides the answer, so a wait that is both due and cancelled reports true.
    bool reached = now >= w.deadline;
    if (!reached && !stopping_ && !w.token.IsCancellationRequested()) {
      next = std::min(next, w.deadline);
      return false;
    }
    results.push_back(reached);
    over.push_back(std::move(w));
    return true;
  });
  return next;
}

void WorkerTimer::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waits_.empty(); });
    std::vector<Wait> over;
    std::vector<bool> results;
    double next = TakeOver(over, results);
    bool done = stopping_ && waits_.empty();
    // Posting and napping happen unlocked, so Start and Stop can take the mutex meanwhile.
    lock.unlock();
    for (size_t i = 0; i < over.size(); ++i) {
      bool ok = results[i];
      queue_.Post([fn = std::move(over[i].done), ok] { fn(ok); });
      clock_.EndWait(over[i].ticket);
    }
    if (done) return;
    if (over.empty()) clock_.Nap(next);
    lock.lock();
  }
}

}  // namespace engine
