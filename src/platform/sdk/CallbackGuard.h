#pragma once

#include <memory>
#include <utility>

namespace sdk {

/// Keeps SDK callbacks from reaching a receiver that is gone: a member of the
/// receiver wraps each callback it hands out, and the wrapped callback does
/// nothing once the receiver (and so the guard) is destroyed. A copied guard
/// is a new guard.
class CallbackGuard {
 public:
  CallbackGuard() : alive_(std::make_shared<char>()) {}
  CallbackGuard(const CallbackGuard&) : CallbackGuard() {}
  CallbackGuard& operator=(const CallbackGuard&) { return *this; }

  /// `f`, run only while this guard lives.
  template <class F>
  auto Wrap(F f) const {
    return [alive = std::weak_ptr<char>(alive_), f = std::move(f)](auto&&... args) mutable {
      if (alive.lock()) f(std::forward<decltype(args)>(args)...);
    };
  }

 private:
  std::shared_ptr<char> alive_;
};

}  // namespace sdk
