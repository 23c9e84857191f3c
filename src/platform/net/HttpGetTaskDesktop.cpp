#include "platform/net/HttpGetTask.h"

#include <thread>

namespace net {

std::shared_ptr<HttpGetTask> HttpGetTask::Start(const std::string& url,
                                                HttpRequestOptions options) {
  std::shared_ptr<HttpGetTask> task(new HttpGetTask());
  // The task outlives the thread's use of its flag: the thread holds it.
  options.abort = &task->abort_;
  std::thread([task, url, options] { task->Finish(HttpClient::Get(url, options)); }).detach();
  return task;
}

bool HttpGetTask::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
  std::unique_lock lock(mutex_);
  return finished_.wait_until(lock, deadline, [this] { return done(); });
}

}  // namespace net
