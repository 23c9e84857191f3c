#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace ui {

/// A parameterless listener that knows who it is, so a list can find and
/// remove it again: a member function of an object (`Action(this,
/// &PanelHome::PlayGame)`), or any function under an owner and a key
/// (`Action(this, "close", [] {...})`).
class Action {
 public:
  Action() = default;
  template <class C>
  Action(C* object, void (C::*method)())
      : owner_(object), kind_(typeid(method)), run_([object, method] { (object->*method)(); }) {
    static_assert(sizeof(method) <= sizeof(key_), "member function pointer too large");
    std::memcpy(key_.data(), &method, sizeof(method));
  }
  Action(const void* owner, const char* key, std::function<void()> run)
      : owner_(owner), kind_(typeid(const char*)), run_(std::move(run)) {
    std::memcpy(key_.data(), &key, sizeof(key));
  }

  void operator()() const {
    if (run_) run_();
  }
  explicit operator bool() const { return static_cast<bool>(run_); }
  /// The same owner and the same function (or key).
  bool operator==(const Action& o) const {
    return owner_ == o.owner_ && kind_ == o.kind_ && key_ == o.key_;
  }

 private:
  const void* owner_ = nullptr;
  std::type_index kind_ = typeid(void);
  std::array<unsigned char, 16> key_{};
  std::function<void()> run_;
};

/// The listeners of a button's click, run in the order added.
class ListenerList {
 public:
  void Add(Action a) { actions_.push_back(std::move(a)); }
  /// Removes the first listener equal to `a`.
  void Remove(const Action& a) {
    auto it = std::find(actions_.begin(), actions_.end(), a);
    if (it != actions_.end()) actions_.erase(it);
  }
  void RemoveAll() { actions_.clear(); }
  bool Contains(const Action& a) const {
    return std::find(actions_.begin(), actions_.end(), a) != actions_.end();
  }
  size_t Count() const { return actions_.size(); }
  /// Runs every listener; changes made while running apply from the next call.
  void Invoke() const {
    std::vector<Action> snapshot = actions_;
    for (const Action& a : snapshot) a();
  }

 private:
  std::vector<Action> actions_;
};

}  // namespace ui
