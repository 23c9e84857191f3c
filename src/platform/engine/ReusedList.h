#pragma once

#include <utility>
#include <vector>

namespace engine {

/// A list a call borrows for its length and hands back with its room, so
/// calls made in play (a body created or destroyed, a button changing state)
/// allocate nothing once warm. A call nested inside another borrower gets a
/// fresh list. One spare list per thread and element type.
template <class T>
class ReusedList {
 public:
  ReusedList() : items_(std::exchange(Spare(), {})) { items_.clear(); }
  ~ReusedList() {
    items_.clear();
    if (items_.capacity() > Spare().capacity()) Spare() = std::move(items_);
  }
  ReusedList(const ReusedList&) = delete;
  ReusedList& operator=(const ReusedList&) = delete;

  std::vector<T>& operator*() { return items_; }
  std::vector<T>* operator->() { return &items_; }

 private:
  static std::vector<T>& Spare() {
    static thread_local std::vector<T> spare;
    return spare;
  }
  std::vector<T> items_;
};

}  // namespace engine
