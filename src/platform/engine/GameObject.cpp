/*
 * Keeps a tree of objects and decides when their components wake, run and stop. An object is
 * active only while it has an engine, its own flag and its parent's state are on, and its root is
 * not staged. SetActive and CreateChild feed that rule through RefreshActive, which carries a
 * change down the subtree, while Attach applies the same wake-then-enable order to one new
 * component.
 */
#include "platform/engine/GameObject.h"

#include <atomic>

#include "platform/engine/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

LifeWatch WatchOf(const GameObject& object) {
  return object.lifetime_.Watch();
}

LifeWatch WatchOf(const Transform& transform) {
  return WatchOf(transform.gameObject());
}

GameObject::~GameObject() {
  lifetime_.End();
  // Children go first so their components never see a half-freed parent.
  children_.clear();
  components_.clear();
}

namespace {
std::atomic<uint64_t> g_hierarchy{1};
}  // namespace

uint64_t GameObject::HierarchyStamp() {
  return g_hierarchy.load(std::memory_order_relaxed);
}

void GameObject::HierarchyChanged() {
  g_hierarchy.fetch_add(1, std::memory_order_relaxed);
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  HierarchyChanged();
  Component* raw = c.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(c));
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have disabled the component or deactivated the object, so the flags are read again
    // here.
    if (raw->enabled_ && !raw->running_ && activeInHierarchy_) engine_->Enable(*raw);
  }
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  GameObject* parent = parentObject();
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = engine_ && activeSelf_ && parentActive && !IsStaged();
  // Children derive from this state, so an unchanged result ends the walk here.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Indexed because a hook may add components and reallocate the vector, which would break
  // iterators.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyPending_) continue;
    if (now) {
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      if (c.enabled_ && !c.running_ && activeInHierarchy_) engine_->Enable(c);
    } else {
      engine_->routines().StopAllOf(&c);
      if (c.running_) engine_->Disable(c);
    }
  }
  // Passes the current flag rather than `now`, since a hook may have switched this object again.
  for (size_t i = 0; i < transform_.children_.size(); ++i)
    transform_.children_[i]->owner_.RefreshActive(activeInHierarchy_);
}

bool GameObject::IsStaged() const {
  const GameObject* root = this;
  while (root->parentObject()) root = root->parentObject();
  return root->staged_;
}

GameObject* GameObject::CreateChild(std::string name) {
  HierarchyChanged();
  auto child = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = child.get();
  raw->engine_ = engine_;
  raw->transform_.parent_ = &transform_;
  raw->transform_.Touch();
  transform_.children_.push_back(&raw->transform_);
  children_.push_back(std::move(child));
  raw->RefreshActive(activeInHierarchy_);
  return raw;
}

}  // namespace engine
