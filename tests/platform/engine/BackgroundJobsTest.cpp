/*
 * Checks that a background job runs on a worker thread while the answer it returns runs on the
 * thread that drains the queue. An answer whose BackgroundJobs is destroyed before the drain is
 * dropped.
 */
#include "platform/engine/BackgroundJobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

TEST(BackgroundJobs, AJobRunsAwayFromTheMainThreadAndItsAnswerOnTheFrameThatDrains) {
  engine::MainThreadQueue queue;
  std::thread::id worker;
  std::thread::id answered;
  std::atomic<bool> done{false};
  {
    engine::BackgroundJobs jobs(queue);
    jobs.Run([&] {
      worker = std::this_thread::get_id();
      // Set after worker is written: the atomic makes that write visible to the main thread once
      // its loop sees true.
      done = true;
      return engine::BackgroundJobs::Answer([&] { answered = std::this_thread::get_id(); });
    });
    while (!done) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  queue.Drain();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_EQ(answered, std::thread::id()) << "gone before the queue drained: no answer";

  engine::BackgroundJobs jobs(queue);
  jobs.Run([&] {
    return engine::BackgroundJobs::Answer([&] { answered = std::this_thread::get_id(); });
  });
  // The tries are bounded, at 5000 waits of 1 ms or more, so a lost answer fails the test instead
  // of hanging it.
  for (int i = 0; i < 5000 && answered == std::thread::id(); ++i) {
    queue.Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(answered, std::this_thread::get_id());
}

}  // namespace
