/*
 * Publishes a task's answer: the response is written before the done flag, then waiters wake.
 */
#include "platform/net/HttpGetTask.h"

namespace net {

void HttpGetTask::Finish(HttpResponse response) {
  {
    std::lock_guard lock(mutex_);
    response_ = std::move(response);
    done_.store(true, std::memory_order_release);
  }
  finished_.notify_all();
}

}  // namespace net
