#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Lifetime.h"

namespace engine {

/// The life of a scene object; a transform lives as long as its object.
LifeWatch WatchOf(const GameObject& object);
LifeWatch WatchOf(const Component& component);
LifeWatch WatchOf(const Transform& transform);

/// A reference to a scene object owned elsewhere (a camera target, a sound
/// source, a screen's element, the handler holding a press) that reads as
/// null once the object is destroyed, where a plain pointer would dangle.
/// `T` is `GameObject`, `Transform`, a component class or an interface a
/// component implements; a component reference goes null when that
/// component is destroyed, even if its object stays. Copies share the
/// watch; main thread only.
///
///   engine::Ref<engine::Transform> target = &rider.transform();
///   if (engine::Transform* t = target.get()) Follow(*t);
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), watch_(target ? WatchOf(*target) : nullptr) {}

  /// The target, or null when empty or destroyed.
  T* get() const { return watch_ && *watch_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  /// The life a reference to `target` watches.
  static LifeWatch WatchOf(const T& target) {
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> ||
                  std::is_base_of_v<Component, T>)
      return engine::WatchOf(target);
    else
      return engine::WatchOf(dynamic_cast<const Component&>(target));
  }

 private:
  T* target_ = nullptr;
  LifeWatch watch_;
};

}  // namespace engine
