#include "platform/net/HttpGetTask.h"

#include <thread>

namespace net {

std::shared_ptr<HttpGetTask> HttpGetTask::Start(const std::string& url,
                                                HttpRequestOptions options) {
  std::shared_ptr<HttpGetTask> task(new HttpGetTask());
  options.abort = nullptr;
  std::thread([task, url, options] {
    task->response_ = HttpClient::Get(url, options);
    task->done_.store(true, std::memory_order_release);
  }).detach();
  return task;
}

}  // namespace net
