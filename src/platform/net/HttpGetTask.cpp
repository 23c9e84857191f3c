#include "platform/net/HttpGetTask.h"

#include <thread>

namespace net {

std::shared_ptr<HttpGetTask> HttpGetTask::Start(const std::string& url,
                                                HttpRequestOptions options) {
  std::shared_ptr<HttpGetTask> task(new HttpGetTask());
  options.abort = nullptr;
  std::thread([task, url, options] {
    HttpResponse response = HttpClient::Get(url, options);
    {
      std::lock_guard lock(task->mutex_);
      task->response_ = std::move(response);
      task->done_.store(true, std::memory_order_release);
    }
    task->finished_.notify_all();
  }).detach();
  return task;
}

void HttpGetTask::Wait() const {
  std::unique_lock lock(mutex_);
  finished_.wait(lock, [this] { return done(); });
}

}  // namespace net
