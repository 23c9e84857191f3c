#pragma once

#include <memory>
#include <memory_resource>
#include <utility>

namespace tween {

/// Where tweens live. They come and go all game long (a fuse, a fade, a
/// bounce), so their memory is recycled through one pool: once a game has
/// had as many at a time as it will, making one asks nothing of the heap.
std::pmr::memory_resource& TweenMemory();

/// `std::make_shared` from the tween pool.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
  return std::allocate_shared<T>(std::pmr::polymorphic_allocator<T>(&TweenMemory()),
                                 std::forward<Args>(args)...);
}

}  // namespace tween
