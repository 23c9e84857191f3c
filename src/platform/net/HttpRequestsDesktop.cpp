#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/HttpRequests.h"

namespace net {

struct HttpRequests::Impl : std::enable_shared_from_this<HttpRequests::Impl> {
  // What a request's thread shares with the main thread; it outlives both.
  struct Shared {
    std::mutex mutex;
    std::condition_variable answered;
    std::optional<HttpResponse> response;
    bool stopped = false;  // no answer is handed over any more
    std::atomic<bool> abort{false};
  };
  struct Request {
    std::thread thread;
    std::shared_ptr<Shared> shared;
    Done done;
  };

  explicit Impl(engine::MainThreadQueue& q) : queue(q) {}

  // Each request on a thread of its own. Its answer goes through the queue
  // unless the request was stopped first; a stopped thread touches nothing
  // but its shared part, so it may be left to end by itself.
  template <class Call>
  void Start(Call call, HttpRequestOptions options, Done done) {
    auto shared = std::make_shared<Shared>();
    options.abort = &shared->abort;
    std::weak_ptr<Impl> self = weak_from_this();
    std::thread thread(
        [&q = queue, self, shared, call = std::move(call), options = std::move(options)]() mutable {
          HttpResponse response = call(options);
          std::lock_guard lock(shared->mutex);
          if (shared->stopped) return;
          shared->response = std::move(response);
          shared->answered.notify_all();
          q.Post([self, shared] {
            if (auto impl = self.lock()) impl->Deliver(*shared);
          });
        });
    requests.push_back({std::move(thread), std::move(shared), std::move(done)});
  }

  // Hands `shared`'s answer to its callback, once.
  void Deliver(Shared& shared) {
    auto it = std::find_if(requests.begin(), requests.end(),
                           [&](const Request& r) { return r.shared.get() == &shared; });
    if (it == requests.end()) return;
    Request request = std::move(*it);
    requests.erase(it);
    request.thread.join();
    request.done(std::move(*request.shared->response));
  }

  // Stops `request` unless it is answered by `deadline`; the answer, if any.
  static std::optional<HttpResponse> AnswerBy(Request& request,
                                              std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(request.shared->mutex);
    request.shared->answered.wait_until(lock, deadline,
                                        [&] { return request.shared->response.has_value(); });
    request.shared->stopped = true;
    if (!request.shared->response) request.shared->abort = true;
    return std::exchange(request.shared->response, std::nullopt);
  }

  engine::MainThreadQueue& queue;
  std::vector<Request> requests;
};

HttpRequests::HttpRequests(engine::MainThreadQueue& queue) : impl_(std::make_shared<Impl>(queue)) {}

HttpRequests::~HttpRequests() {
  for (Impl::Request& r : impl_->requests) {
    std::lock_guard lock(r.shared->mutex);
    r.shared->stopped = true;
    r.shared->abort = true;
  }
  for (Impl::Request& r : impl_->requests) r.thread.join();
}

bool HttpRequests::FinishBy(std::chrono::steady_clock::time_point deadline) {
  std::vector<Impl::Request> requests = std::move(impl_->requests);
  impl_->requests.clear();
  bool all = true;
  for (Impl::Request& r : requests) {
    std::optional<HttpResponse> answer = Impl::AnswerBy(r, deadline);
    if (!answer) {
      // Aborted: it ends by itself soon after, and the quit need not wait.
      all = false;
      r.thread.detach();
      continue;
    }
    r.thread.join();
    r.done(std::move(*answer));
  }
  return all;
}

void HttpRequests::Get(const std::string& url, const HttpRequestOptions& options, Done done) {
  impl_->Start([url](const HttpRequestOptions& o) { return HttpClient::Get(url, o); }, options,
               std::move(done));
}

void HttpRequests::Post(const std::string& url, const std::string& body,
                        const std::string& contentType, const HttpRequestOptions& options,
                        Done done) {
  impl_->Start(
      [url, body, contentType](const HttpRequestOptions& o) {
        return HttpClient::Post(url, body, contentType, o);
      },
      options, std::move(done));
}

}  // namespace net
