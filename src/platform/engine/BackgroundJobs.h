#pragma once

#include <functional>
#include <memory>

#include "platform/engine/MainThreadQueue.h"

namespace engine {

/// Work too slow for a frame (reading a large document), run away from the
/// main thread: each job runs on a worker thread of its own and hands back
/// what the main thread then runs, through the queue. The browser has no
/// threads: there a job runs at once and its answer still comes on a frame.
class BackgroundJobs {
 public:
  /// What a job gives the main thread to run.
  using Answer = std::function<void()>;

  explicit BackgroundJobs(MainThreadQueue& queue);
  /// Waits for the jobs in flight; their answers never run.
  ~BackgroundJobs();
  BackgroundJobs(const BackgroundJobs&) = delete;
  BackgroundJobs& operator=(const BackgroundJobs&) = delete;

  /// Runs `job` away from the main thread, then its answer on it.
  void Run(std::function<Answer()> job);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
