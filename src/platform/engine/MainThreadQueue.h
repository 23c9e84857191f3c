#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work posted from any thread, run on the main thread at the start of a frame.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  /// Runs everything posted so far, in posting order.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
