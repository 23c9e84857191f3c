/*
 * Runs a GET as the page's own fetch. Start hands the fetch a heap-allocated holder that keeps the
 * task alive; the callback passes the answer to Finish and frees the holder. A URL that is not
 * http or https is finished as failed before Start returns.
 */
#include "platform/net/HttpGetTask.h"
#include "platform/net/WebFetch.h"

namespace net {
namespace {

// The fetch's callbacks hold the task until it ends.
struct Holder {
  std::shared_ptr<HttpGetTask> task;
  size_t maxBodyBytes;
};

void Finished(emscripten_fetch_t* fetch) {
  auto* holder = static_cast<Holder*>(fetch->userData);
  holder->task->Finish(FetchAnswer(fetch, holder->maxBodyBytes));
  delete holder;
  // Closed last, because the answer is read out of the fetch.
  emscripten_fetch_close(fetch);
}

}  // namespace

std::shared_ptr<HttpGetTask> HttpGetTask::Start(const std::string& url,
                                                HttpRequestOptions options) {
  std::shared_ptr<HttpGetTask> task(new HttpGetTask());
  if (!HttpClient::IsHttpUrl(url)) {
    HttpResponse failed;
    failed.error = "not an http(s) URL";
    task->Finish(std::move(failed));
    return task;
  }
  emscripten_fetch_attr_t attr = FetchAttributes("GET", options.timeoutMs, Finished);
  attr.userData = new Holder{task, options.maxBodyBytes};
  emscripten_fetch(&attr, url.c_str());
  return task;
}

bool HttpGetTask::WaitUntil(std::chrono::steady_clock::time_point) const {
  return done();
}

}  // namespace net
