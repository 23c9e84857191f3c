#include "platform/engine/Clock.h"

#include <algorithm>
#include <thread>

namespace engine {
namespace {
// The timer thread polls for cancellation this often; cancels come from the main thread
// without a wake-up, and a few milliseconds of lateness is invisible.
constexpr auto kPoll = std::chrono::milliseconds(2);
}  // namespace

SteadyClock::SteadyClock() : start_(std::chrono::steady_clock::now()) {}

double SteadyClock::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SteadyClock::Nap(double deadline) {
  double left = std::max(0.0, deadline - Now());
  std::this_thread::sleep_for(
      std::min<std::chrono::duration<double>>(std::chrono::duration<double>(left), kPoll));
}

double VirtualClock::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void VirtualClock::Set(double now) {
  std::unique_lock lock(mutex_);
  if (now > now_) now_ = now;
  changed_.notify_all();
  // Hold the caller until every due worker has finished and posted.
  changed_.wait(lock, [&] {
    for (const auto& [ticket, w] : waits_)
      if (w.deadline <= now_ || w.token.IsCancellationRequested()) return false;
    return true;
  });
}

void VirtualClock::Advance(double seconds) {
  Set(Now() + seconds);
}

int VirtualClock::BeginWait(double deadline, const CancellationToken& token) {
  std::lock_guard lock(mutex_);
  int ticket = nextTicket_++;
  waits_[ticket] = {deadline, token};
  return ticket;
}

void VirtualClock::Nap(double deadline) {
  std::unique_lock lock(mutex_);
  if (now_ < deadline) changed_.wait_for(lock, kPoll);
}

void VirtualClock::EndWait(int ticket) {
  std::lock_guard lock(mutex_);
  waits_.erase(ticket);
  changed_.notify_all();
}

}  // namespace engine
