#include "platform/tween/TweenMemory.h"

namespace tween {

#if __has_include(<memory_resource>)
std::pmr::memory_resource& TweenMemory() {
  // Never destroyed: a tween held by a static may outlive every engine.
  // Synchronised, as the last owner of a tween may drop it on any thread.
  static auto* pool = new std::pmr::synchronized_pool_resource();
  return *pool;
}
#endif

}  // namespace tween
