#pragma once

#include <memory>
#include <utility>
#if __has_include(<memory_resource>)
#include <memory_resource>
#endif

namespace tween {

#if __has_include(<memory_resource>)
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
#else
/// The web build's libc++ 13 has no memory resources: there tweens come
/// from the heap.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}
#endif

}  // namespace tween
