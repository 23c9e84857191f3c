#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace net {

/// One GET on a thread of its own, for main-thread code that polls it once a
/// frame. The thread is never joined: it owns its share of the state and ends
/// by itself within the request's timeout, so nothing waits on a stuck
/// network at shutdown.
class HttpGetTask {
 public:
  static std::shared_ptr<HttpGetTask> Start(const std::string& url, HttpRequestOptions options);
  /// True once the answer (or the failure) is in.
  bool done() const { return done_.load(std::memory_order_acquire); }
  /// Valid once `done()`.
  const HttpResponse& response() const { return response_; }

 private:
  HttpGetTask() = default;
  std::atomic<bool> done_{false};
  HttpResponse response_;
};

}  // namespace net
