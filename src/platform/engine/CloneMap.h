#pragma once

#include <type_traits>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace engine {

/// Maps the objects, transforms and components of a source tree to their
/// copies while `Instantiate` clones it.
class CloneMap {
 public:
  void Add(const GameObject* from, GameObject* to) { map_[from] = to; }
  void Add(const Transform* from, Transform* to) { map_[from] = to; }
  void Add(const Component* from, Component* to) { map_[from] = to; }

  /// The copy of `from`, or `from` itself when it lies outside the cloned tree.
  template <class T>
  T* Remap(T* from) const {
    if (!from) return nullptr;
    if constexpr (std::is_base_of_v<Component, std::remove_const_t<T>>) {
      auto it = map_.find(static_cast<const Component*>(from));
      if (it == map_.end()) return from;
      return dynamic_cast<T*>(static_cast<Component*>(it->second));
    } else {
      auto it = map_.find(static_cast<const void*>(from));
      return it == map_.end() ? from : static_cast<T*>(it->second);
    }
  }
  /// Remaps in place; convenient in `RemapReferences`.
  template <class T>
  void Fix(T*& ref) const {
    ref = Remap(ref);
  }
  template <class T>
  void Fix(Ref<T>& ref) const {
    ref = Remap(ref.get());
  }

 private:
  std::unordered_map<const void*, void*> map_;
};

}  // namespace engine
