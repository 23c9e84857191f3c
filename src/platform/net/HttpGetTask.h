#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/HttpClient.h"

namespace net {

/// One GET on a thread of its own, for main-thread code that polls it once a
/// frame. The thread is detached and owns its share of the state; it ends by
/// itself within the request's timeouts, or soon after `Abort`. In the browser
/// the request is the page's own fetch, which nothing can block on: there
/// `WaitUntil` returns at once.
class HttpGetTask {
 public:
  static std::shared_ptr<HttpGetTask> Start(const std::string& url, HttpRequestOptions options);
  /// True once the answer (or the failure) is in.
  bool done() const { return done_.load(std::memory_order_acquire); }
  /// Blocks until `done()` or `deadline`, whichever comes first; true when done.
  bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;
  /// Asks the transfer to stop as soon as it can; it then finishes as failed.
  void Abort() { abort_.store(true); }
  /// Valid once `done()`.
  const HttpResponse& response() const { return response_; }
  /// The request's side: keeps the answer and wakes `Wait`.
  void Finish(HttpResponse response);

 private:
  HttpGetTask() = default;
  std::atomic<bool> done_{false};
  std::atomic<bool> abort_{false};
  mutable std::mutex mutex_;
  mutable std::condition_variable finished_;
  HttpResponse response_;
};

}  // namespace net
