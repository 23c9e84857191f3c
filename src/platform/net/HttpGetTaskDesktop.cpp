/*
 * Runs the GET on a detached thread whose lambda shares ownership of the task, so the caller may
 * drop it early.
 */
#include "platform/net/HttpGetTask.h"

#include <thread>

namespace net {

std::shared_ptr<HttpGetTask> HttpGetTask::Start(const std::string& url,
                                                HttpRequestOptions options) {
  std::shared_ptr<HttpGetTask> task(new HttpGetTask());
  // The detached thread could outlive the caller's flag.
  options.abort = nullptr;
  std::thread([task, url, options] { task->Finish(HttpClient::Get(url, options)); }).detach();
  return task;
}

void HttpGetTask::Wait() const {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done(); });
}

}  // namespace net
