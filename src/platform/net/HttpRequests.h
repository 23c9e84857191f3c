#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/net/HttpClient.h"

namespace net {

/// HTTP requests that never block the caller: each answer is handed to its
/// callback on the main thread, through the main-thread queue. The desktop
/// runs each request on a worker thread; the browser uses its own fetch.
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

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace net
