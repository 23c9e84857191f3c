#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

/// A scene object: a name, a tag, a layer, its own active flag, a transform,
/// owned children and owned components. Objects not yet placed in the world
/// (templates) run no hooks.
class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  /// Active only when it and all its parents are active (and it is in the world).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Sets the own active flag; enable/disable hooks follow for the subtree.
  void SetActive(bool active);
  /// True once `Destroy` was called on it or an ancestor this frame.
  bool IsDestroyPending() const { return destroyPending_; }
  /// The engine whose world holds this object, or null for a template.
  Engine* engine() const { return engine_; }

  /// Adds a component. On an active object its Awake and OnEnable run at once.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  /// Adds an already built component (used by loaders and cloning).
  Component* AddComponent(std::unique_ptr<Component> c) { return Attach(std::move(c)); }

  /// The first component of type T on this object only.
  template <class T>
  T* GetComponent() const {
    // Contact handlers ask the same object for the same kind every step: the
    // last answer holds until any object gains or loses a component.
    const std::type_info* kind = &typeid(T);
    uint64_t now = HierarchyStamp();
    if (found_.kind == kind && found_.stamp == now) return static_cast<T*>(found_.component);
    T* t = nullptr;
    for (const auto& c : components_)
      if ((t = dynamic_cast<T*>(c.get()))) break;
    found_ = {kind, now, t};
    return t;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  /// Depth-first over this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && engine_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_.children_)
      if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && engine_) return;
    GetComponents(out);
    for (Transform* ch : transform_.children_)
      ch->gameObject().GetComponentsInChildren(out, includeInactive);
  }
  /// This object or the nearest ancestor that has a T.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parentObject() const {
    return transform_.parent_ ? &transform_.parent_->gameObject() : nullptr;
  }
  /// Makes a new child object (active, in the same world).
  GameObject* CreateChild(std::string name);

  /// Rises whenever any object anywhere gains or loses a component, a child
  /// or a parent: a lookup up or down the hierarchy stays valid while it holds.
  static uint64_t HierarchyStamp();
  static void HierarchyChanged();

 private:
  friend class Engine;
  friend class Transform;
  friend LifeWatch WatchOf(const GameObject& object);
  Component* Attach(std::unique_ptr<Component> c);
  void RefreshActive(bool parentActive);
  bool IsStaged() const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool persistent_ = false;
  bool staged_ = false;  // built by a background scene load, not yet activated
  Engine* engine_ = nullptr;
  Lifetime lifetime_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Found {
    const std::type_info* kind = nullptr;
    uint64_t stamp = 0;
    void* component = nullptr;  // as the T* the lookup gave
  };
  mutable Found found_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
