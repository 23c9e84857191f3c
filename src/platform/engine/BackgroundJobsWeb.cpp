/*
 * Runs the job on the caller's thread and queues its answer for later.
 */
#include "platform/engine/BackgroundJobs.h"

namespace engine {

struct BackgroundJobs::Impl {
  explicit Impl(MainThreadQueue& q) : queue(q) {}
  MainThreadQueue& queue;
  std::shared_ptr<bool> stopped = std::make_shared<bool>(false);
};

BackgroundJobs::BackgroundJobs(MainThreadQueue& queue) : impl_(std::make_unique<Impl>(queue)) {}

BackgroundJobs::~BackgroundJobs() {
  *impl_->stopped = true;
}

void BackgroundJobs::Run(std::function<Answer()> job) {
  // The capture calls job() right here; stopped is shared because the lambda may outlive this
  // object.
  impl_->queue.Post([stopped = impl_->stopped, answer = job()] {
    if (!*stopped && answer) answer();
  });
}

}  // namespace engine
