#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Routine.h"

namespace physics {
class Collider2D;
class ContactDelivery;
struct Collision2D;
}  // namespace physics

namespace engine {

class GameObject;
class Transform;
class CloneMap;

/// Base of every behaviour attached to a GameObject. The engine calls the
/// hooks below in the frame order of the game loop; a component overrides
/// only those it needs. Derive through `ComponentOf<Derived>` so `Instantiate`
/// can copy it with all its fields.
class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  /// Enables or disables this component; hooks fire when it changes whether
  /// the component runs.
  void SetEnabled(bool on);
  /// True when enabled and its object is active in the hierarchy.
  bool isActiveAndEnabled() const;
  /// Shorthands for the object's component lookups.
  template <class T>
  T* GetComponent() const;

  /// Starts a routine owned by this component: it runs at once up to its first
  /// wait, and is stopped when the object is deactivated or destroyed.
  RoutineHandle StartCoroutine(Routine routine, std::string_view name = {});
  void StopCoroutine(RoutineHandle handle);
  /// Stops every routine of this component started under `name`.
  void StopCoroutine(std::string_view name);
  void StopAllCoroutines();

  // --- hooks -------------------------------------------------------------
  /// Once, when the object first becomes active (or at creation if it is).
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first frame hook after the component is first enabled.
  virtual void Start() {}
  // FixedUpdate, Update and LateUpdate: see below.
  virtual void OnDisable() {}
  /// Once, when the component or its object is destroyed (if it was awoken).
  virtual void OnDestroy() {}
  // OnCollisionStay2D and OnTriggerStay2D: see below.
  virtual void OnCollisionEnter2D(const physics::Collision2D&) {}
  virtual void OnCollisionExit2D(const physics::Collision2D&) {}
  virtual void OnTriggerEnter2D(physics::Collider2D&) {}
  virtual void OnTriggerExit2D(physics::Collider2D&) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  /// A copy with every field; identity and hook state are fresh.
  virtual std::unique_ptr<Component> Clone() const = 0;
  /// After a tree is cloned, points references into the source tree at the
  /// matching objects of the copy. Override when holding such references.
  virtual void RemapReferences(const CloneMap&) {}

 protected:
  Component(const Component& other) : enabled_(other.enabled_) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class physics::ContactDelivery;
  friend LifeWatch WatchOf(const Component& component);

  // The hooks of every step and frame and of a lasting contact, overridden by
  // the components that use them. The base versions note that the component
  // has none, so it is not called again: most components of a level have
  // none. Private, so no override can call one of them as its base and go
  // quiet by mistake.
  /// Every physics step (0.02 s of scaled time), before the world steps.
  virtual void FixedUpdate() { quiet_ |= 1 << 0; }
  /// Every frame, after the physics steps.
  virtual void Update() { quiet_ |= 1 << 1; }
  /// Every frame, after the systems' frame work.
  virtual void LateUpdate() { quiet_ |= 1 << 2; }
  /// After every physics step, for each collider touched (or trigger shared)
  /// since an earlier step. A pair with no listener on either side is skipped.
  virtual void OnCollisionStay2D(const physics::Collision2D&) { quiet_ |= kQuietCollisionStay; }
  virtual void OnTriggerStay2D(physics::Collider2D&) { quiet_ |= kQuietTriggerStay; }

  // The bits of `quiet_` past the frame hooks'.
  static constexpr uint8_t kQuietCollisionStay = 1 << 3;
  static constexpr uint8_t kQuietTriggerStay = 1 << 4;

  GameObject* gameObject_ = nullptr;
  Lifetime lifetime_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool running_ = false;  // between OnEnable and OnDisable
  bool destroyPending_ = false;
  bool inStartQueue_ = false;
  uint8_t quiet_ = 0;  // a bit for each hook found empty; frame hooks as Engine::Hook numbers them
};

/// Gives `Derived` its `Clone`; use as `class Foo : public ComponentOf<Foo>`,
/// or `ComponentOf<Foo, Base>` to derive from another component class.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace engine
