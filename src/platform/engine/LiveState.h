#pragma once

#include <utility>

namespace engine {

/// State that belongs to one live component (a Box2D body, a fixture list, the
/// objects it made). Copying a component copies its authored fields; a `LiveState` in the copy
/// starts out empty, so a clone never shares what its original made.
template <class T>
class LiveState {
 public:
  LiveState() = default;
  LiveState(const LiveState&) : value_{} {}
  LiveState& operator=(const LiveState&) = delete;

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace engine
