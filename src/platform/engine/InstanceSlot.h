#pragma once

#include <utility>

#include "platform/engine/Ref.h"

namespace engine {

/// The one live component of a class that others reach through its static
/// `Instance` (the sound manager, the screens, the ad manager). The component
/// sets it when it wakes; it reads null from the moment that component is
/// destroyed, so a restart, a second scene in one process or a test that
/// forgets a reset never reaches a dead one, and nothing has to clear it.
/// `T` may be an interface a component implements, or a plain object that
/// hands in the life it keeps (`Set(this, life_.Watch())`). Main thread only.
///
///   static inline engine::InstanceSlot<SoundManager> Instance;
///   void SoundManager::Awake() { Instance.Set(this); }
///   if (SoundManager* sounds = SoundManager::Instance) sounds->Play(...);
template <class T>
class InstanceSlot {
 public:
  /// Makes `component` the instance; a later one replaces an earlier one.
  void Set(T* component) { Set(component, component ? Ref<T>::WatchOf(*component) : nullptr); }
  /// Makes `object` the instance while `life` reads true.
  void Set(T* object, LifeWatch life) {
    target_ = object;
    life_ = std::move(life);
  }
  /// Empties the slot when it holds `component`, for one that stops serving
  /// before it is destroyed.
  void Release(const T* component) {
    if (get() == component) Set(nullptr, nullptr);
  }
  /// The live instance, or null.
  T* get() const { return life_ && *life_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  T* target_ = nullptr;
  LifeWatch life_;
};

}  // namespace engine
