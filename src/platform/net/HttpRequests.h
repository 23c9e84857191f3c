#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

namespace net {

/// HTTP requests that never block the caller: each answer is handed to its
/// callback on the main thread, through the main-thread queue. The desktop
/// runs each request on a worker thread; the browser uses its own fetch. The
/// game's one HTTP front end.
class HttpRequests {
 public:
  using Done = std::function<void(HttpResponse)>;

  explicit HttpRequests(engine::MainThreadQueue& queue);
  /// Stops the requests in flight; their callbacks never run.
  ~HttpRequests();
  HttpRequests(const HttpRequests&) = delete;
  HttpRequests& operator=(const HttpRequests&) = delete;

  /// A plain GET of `url`.
  void Get(const std::string& url, const HttpRequestOptions& options, Done done);
  /// A POST of `body` with the given content type.
  void Post(const std::string& url, const std::string& body, const std::string& contentType,
            const HttpRequestOptions& options, Done done);
  /// For a quit: waits for the requests in flight until `deadline` at most
  /// and hands over their answers now, on this (the main) thread; the rest are
  /// stopped and their callbacks never run. True when every one was answered.
  /// The browser cannot wait: there the requests not yet answered are stopped.
  bool FinishBy(std::chrono::steady_clock::time_point deadline);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace net
