/*
 * Gives each job its own thread, which posts the answer to the main-thread queue; finished threads
 * are joined by the next Run, the rest by the destructor.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/BackgroundJobs.h"

namespace engine {

struct BackgroundJobs::Impl {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  explicit Impl(MainThreadQueue& q) : queue(q) {}

  void ReapFinished() {
    std::erase_if(workers, [](Worker& w) {
      if (!*w.finished) return false;
      // The flag is set as the thread's last step, so this join barely waits.
      w.thread.join();
      return true;
    });
  }

  MainThreadQueue& queue;
  // Shared because queued answers can outlive this object and still read it.
  std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
  std::vector<Worker> workers;
};

BackgroundJobs::BackgroundJobs(MainThreadQueue& queue) : impl_(std::make_unique<Impl>(queue)) {}

BackgroundJobs::~BackgroundJobs() {
  *impl_->stopped = true;
  for (Impl::Worker& w : impl_->workers) w.thread.join();
}

void BackgroundJobs::Run(std::function<Answer()> job) {
  impl_->ReapFinished();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([&q = impl_->queue, stopped = impl_->stopped, finished, job = std::move(job)] {
    Answer answer = job();
    if (!*stopped)
      q.Post([stopped, answer = std::move(answer)] {
        // Tested again since the destructor may run after the post but before the queue does.
        if (!*stopped && answer) answer();
      });
    *finished = true;
  });
  impl_->workers.push_back({std::move(thread), std::move(finished)});
}

}  // namespace engine
