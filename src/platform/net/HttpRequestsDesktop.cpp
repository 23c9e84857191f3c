/*
 * Runs each request on its own worker thread and posts the answer to the main-thread queue. Get
 * and Post wrap the blocking HttpClient call in a lambda with its own copies of the arguments, and
 * Start launches it. The shared `stopped` flag aborts transfers and silences callbacks, while each
 * worker's `finished` flag lets a later Start join it.
 */
#include <atomic>
#include <thread>
#include <vector>

#include "platform/net/HttpRequests.h"

namespace net {

struct HttpRequests::Impl {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  explicit Impl(engine::MainThreadQueue& q) : queue(q) {}

  // Each request on a thread of its own; its answer goes through the queue
  // unless the requests were stopped meanwhile.
  template <class Call>
  void Start(Call call, HttpRequestOptions options, Done done) {
    ReapFinished();
    // A raw pointer is enough, as the thread's own share of `stopped` keeps the flag alive.
    options.abort = stopped.get();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([&q = queue, stopped = stopped, finished, call = std::move(call),
                        options = std::move(options), done = std::move(done)]() mutable {
      HttpResponse response = call(options);
      if (!*stopped)
        q.Post([stopped, response = std::move(response), done = std::move(done)]() mutable {
          // Tested again because the requests may be stopped while the answer waits in the queue.
          if (!*stopped) done(std::move(response));
        });
      *finished = true;
    });
    workers.push_back({std::move(thread), std::move(finished)});
  }

  void ReapFinished() {
    std::erase_if(workers, [](Worker& w) {
      if (!*w.finished) return false;
      // A joinable thread must be joined before it is destroyed, or the program terminates; a
      // finished one hardly blocks.
      w.thread.join();
      return true;
    });
  }

  engine::MainThreadQueue& queue;
  std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);
  std::vector<Worker> workers;
};

HttpRequests::HttpRequests(engine::MainThreadQueue& queue) : impl_(std::make_unique<Impl>(queue)) {}

HttpRequests::~HttpRequests() {
  *impl_->stopped = true;
  // The threads use the queue by reference, so they must end first.
  for (auto& w : impl_->workers) w.thread.join();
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
