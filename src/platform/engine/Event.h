#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Lifetime.h"

namespace engine {

class Component;
LifeWatch WatchOf(const Component& component);

/// A small callback list, the game's static events. Every handler belongs to
/// its subscriber: a component's handlers go with it (from the moment it is
/// destroyed they are never called, and they are dropped at the next raise or
/// subscription), so an event outliving a scene never reaches into a dead one.
/// A subscriber that is not a component hands in the life it keeps, or
/// unsubscribes before it goes. Raising with no handlers does nothing;
/// handlers added while raising take effect from the next raise. Main thread
/// only.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  /// Adds `handler` under `owner`; a component owner's handler lives as long as
  /// the component, any other owner's until it unsubscribes.
  template <class Owner>
  void Subscribe(const Owner* owner, Handler handler) {
    if constexpr (std::is_base_of_v<Component, Owner>)
      Subscribe(owner, WatchOf(*owner), std::move(handler));
    else
      Subscribe(owner, LifeWatch(), std::move(handler));
  }
  /// Adds `handler` under `owner` while `life` reads true.
  void Subscribe(const void* owner, LifeWatch life, Handler handler) {
    DropEnded();
    handlers_.push_back({owner, std::move(life), std::move(handler)});
  }
  /// Removes every handler added under `owner`.
  void Unsubscribe(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
  }
  bool HasHandlers() const { return Count() != 0; }
  /// The handlers whose owners live.
  size_t Count() const {
    return std::count_if(handlers_.begin(), handlers_.end(),
                         [](const Entry& e) { return e.Live(); });
  }
  void Clear() { handlers_.clear(); }

  /// Calls every live handler in subscription order; one whose owner a handler
  /// before it destroyed is skipped.
  void Raise(Args... args) {
    if (handlers_.empty()) return;
    std::vector<Entry> snapshot = handlers_;
    for (const Entry& e : snapshot)
      if (e.Live()) e.handler(args...);
    DropEnded();
  }

 private:
  struct Entry {
    const void* owner;
    LifeWatch life;  // empty: lives until unsubscribed
    Handler handler;
    bool Live() const { return !life || *life; }
  };
  void DropEnded() {
    std::erase_if(handlers_, [](const Entry& e) { return !e.Live(); });
  }
  std::vector<Entry> handlers_;
};

}  // namespace engine
