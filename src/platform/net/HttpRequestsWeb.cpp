/*
 * Sends GET and POST through the browser's fetch and posts answers to the main-thread queue, which
 * runs the caller's callback. Start allocates a Pending and enters it in the `inFlight` set;
 * Finished takes it out, queues the answer and frees it. Nulling a Pending's own `inFlight`
 * pointer stops a request: the fetch runs on, but its answer is dropped.
 */
#include <set>

#include "platform/net/HttpRequests.h"
#include "platform/net/WebFetch.h"

namespace net {

// One fetch in flight: what its callbacks need, freed when it ends.
struct Pending {
  HttpRequests::Done done;
  // Used by Finished only while `inFlight` is set, so a stopped request no longer depends on the
  // queue.
  engine::MainThreadQueue* queue = nullptr;
  std::set<Pending*>* inFlight = nullptr;  // null once the requests are stopped
  // Held here because the fetch is given a pointer to these bytes and may read them after Start
  // has returned.
  std::string body;
  std::string contentType;
  size_t maxBodyBytes = SIZE_MAX;
};

struct HttpRequests::Impl {
  explicit Impl(engine::MainThreadQueue& q) : queue(q) {}

  void Start(const char* method, const std::string& url, std::string body, std::string contentType,
             const HttpRequestOptions& options, Done done) {
    auto* pending = new Pending{.done = std::move(done),
                                .queue = &queue,
                                .inFlight = &inFlight,
                                .body = std::move(body),
                                .contentType = std::move(contentType),
                                .maxBodyBytes = options.maxBodyBytes};
    if (!HttpClient::IsHttpUrl(url)) {
      HttpResponse failed;
      failed.error = "not an http(s) URL";
      // Queued rather than called directly, so the callback does not run inside the caller's Get
      // or Post.
      queue.Post([done = std::move(pending->done), failed]() mutable { done(failed); });
      delete pending;
      return;
    }
    emscripten_fetch_attr_t attr = FetchAttributes(method, options.timeoutMs, Finished);
    attr.userData = pending;
    const char* headers[] = {"Content-Type", pending->contentType.c_str(), nullptr};
    if (!pending->contentType.empty()) attr.requestHeaders = headers;
    if (!pending->body.empty()) {
      attr.requestData = pending->body.data();
      attr.requestDataSize = pending->body.size();
    }
    // Must come before the fetch starts: if Finished ran first, a freed pointer would then enter
    // the set.
    inFlight.insert(pending);
    emscripten_fetch(&attr, url.c_str());
  }

  static void Finished(emscripten_fetch_t* fetch) {
    auto* pending = static_cast<Pending*>(fetch->userData);
    // Null means the set may already be gone together with its Impl, so it must not be touched.
    if (pending->inFlight) {
      pending->inFlight->erase(pending);
      HttpResponse response = FetchAnswer(fetch, pending->maxBodyBytes);
      pending->queue->Post(
          [done = std::move(pending->done), response]() mutable { done(std::move(response)); });
    }
    delete pending;
    emscripten_fetch_close(fetch);
  }

  engine::MainThreadQueue& queue;
  std::set<Pending*> inFlight;
};

HttpRequests::HttpRequests(engine::MainThreadQueue& queue) : impl_(std::make_shared<Impl>(queue)) {}

// A fetch in flight runs to its end; its callback then only frees it.
HttpRequests::~HttpRequests() {
  for (Pending* p : impl_->inFlight) p->inFlight = nullptr;
}

// Nothing can wait in the page: what is not answered yet is stopped.
bool HttpRequests::FinishBy(std::chrono::steady_clock::time_point) {
  bool all = impl_->inFlight.empty();
  for (Pending* p : impl_->inFlight) p->inFlight = nullptr;
  // Finished will free these without erasing them, so entries left here would dangle when the
  // destructor walks the set.
  impl_->inFlight.clear();
  return all;
}

void HttpRequests::Get(const std::string& url, const HttpRequestOptions& options, Done done) {
  impl_->Start("GET", url, {}, {}, options, std::move(done));
}

void HttpRequests::Post(const std::string& url, const std::string& body,
                        const std::string& contentType, const HttpRequestOptions& options,
                        Done done) {
  impl_->Start("POST", url, body, contentType, options, std::move(done));
}

}  // namespace net
