#include <utility>
#include <vector>

#include "platform/engine/WorkerTimer.h"

namespace engine {

// The browser has no threads: the pending waits are looked at once a frame,
// from the main-thread queue a frame drains first, so a wait ends on the frame
// its time passes or its token is cancelled, as the desktop's posted answer does.
struct WorkerTimer::Impl {
  struct Wait {
    double deadline;
    CancellationToken token;
    std::function<void(bool)> done;
  };

  Impl(Clock& c, MainThreadQueue& q) : clock(c), queue(q) {}

  static void Schedule(const std::shared_ptr<Impl>& self) {
    if (self->polling || self->waits.empty()) return;
    self->polling = true;
    self->queue.Post([weak = std::weak_ptr<Impl>(self)] {
      if (auto s = weak.lock()) Poll(s);
    });
  }

  static void Poll(const std::shared_ptr<Impl>& self) {
    self->polling = false;
    double now = self->clock.Now();
    std::vector<std::pair<std::function<void(bool)>, bool>> over;
    std::erase_if(self->waits, [&](Wait& w) {
      bool reached = now >= w.deadline;
      if (!reached && !w.token.IsCancellationRequested()) return false;
      over.emplace_back(std::move(w.done), reached);
      return true;
    });
    // An answer may start another wait.
    for (auto& [done, reached] : over) done(reached);
    Schedule(self);
  }

  Clock& clock;
  MainThreadQueue& queue;
  std::vector<Wait> waits;
  bool polling = false;
};

WorkerTimer::WorkerTimer(Clock& clock, MainThreadQueue& queue)
    : impl_(std::make_shared<Impl>(clock, queue)) {}

WorkerTimer::~WorkerTimer() {
  Stop();
}

void WorkerTimer::Start(double deadline, CancellationToken token, std::function<void(bool)> done) {
  impl_->waits.push_back({deadline, std::move(token), std::move(done)});
  Impl::Schedule(impl_);
}

void WorkerTimer::Stop() {
  double now = impl_->clock.Now();
  for (auto& w : impl_->waits)
    impl_->queue.Post([done = std::move(w.done), reached = now >= w.deadline] { done(reached); });
  impl_->waits.clear();
}

}  // namespace engine
