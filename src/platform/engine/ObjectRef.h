#pragma once

#include <memory>

namespace engine {

class GameObject;

/// A reference to a scene object owned elsewhere that becomes empty once the
/// object is destroyed (a plain pointer would dangle). Copies share the watch.
class ObjectRef {
 public:
  ObjectRef() = default;
  /// Watches `object` (a live object, or null for an empty reference).
  explicit ObjectRef(GameObject* object);

  /// The object, or null when empty or destroyed.
  GameObject* get() const;
  explicit operator bool() const { return get() != nullptr; }

 private:
  GameObject* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
