/*
 * Collects work under a lock and runs it after unlocking, so a running item can itself post work
 * for the next drain.
 */
#include "platform/engine/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    if (pending_.empty()) return;
    running_.swap(pending_);
  }
  for (auto& w : running_) w();
  running_.clear();
}

}  // namespace engine
