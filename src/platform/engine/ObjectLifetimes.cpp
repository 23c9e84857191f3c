/*
 * Keeps one shared flag per watched object; destruction clears it and drops the entry, so a later
 * object at that address gets a fresh flag.
 */
#include "platform/engine/ObjectLifetimes.h"

namespace engine {

std::shared_ptr<const bool> ObjectLifetimes::Watch(const GameObject& object) {
  std::shared_ptr<bool>& flag = flags_[&object];
  if (!flag) flag = std::make_shared<bool>(true);
  return flag;
}

void ObjectLifetimes::OnObjectDestroyed(GameObject& object) {
  auto it = flags_.find(&object);
  if (it == flags_.end()) return;
  *it->second = false;
  flags_.erase(it);
}

}  // namespace engine
