#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

/// A small callback list, the game's static events. Handlers are keyed by an
/// owner pointer so a component can unsubscribe what it subscribed. Raising
/// with no handlers does nothing; handlers added or removed while raising take
/// effect from the next raise.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds `handler` under `owner` (any stable pointer, usually `this`).
  void Subscribe(const void* owner, Handler handler) {
    handlers_.push_back({owner, std::move(handler)});
  }
  /// Removes every handler added under `owner`.
  void Unsubscribe(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
  }
  bool HasHandlers() const { return !handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }
  void Clear() { handlers_.clear(); }

  /// Calls every handler in subscription order.
  void Raise(Args... args) const {
    if (handlers_.empty()) return;
    std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot) e.handler(args...);
  }

 private:
  struct Entry {
    const void* owner;
    Handler handler;
  };
  std::vector<Entry> handlers_;
};

}  // namespace engine
