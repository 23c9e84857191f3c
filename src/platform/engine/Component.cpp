/*
 * Switches a component on and off and starts or stops its coroutines, handing the real work to the
 * engine reached through its GameObject.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace engine {

LifeWatch WatchOf(const Component& component) {
  return component.lifetime_.Watch();
}

Transform& Component::transform() const {
  return gameObject_->transform();
}

const std::string& Component::name() const {
  return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive object, or once destruction is pending, only the flag changes and no hook
  // fires.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) return;
  Engine& eng = *gameObject_->engine();
  // running_ tells whether the component is already between OnEnable and OnDisable, so neither
  // hook fires twice in a row.
  if (on && !running_) eng.Enable(*this);
  if (!on && running_) eng.Disable(*this);
}

RoutineHandle Component::StartCoroutine(Routine routine, std::string_view name) {
  // A component that is not active gets an empty handle, and its routine never reaches the
  // scheduler.
  if (!isActiveAndEnabled()) return {};
  return gameObject_->engine()->routines().Start(std::move(routine), this, name);
}

void Component::StopCoroutine(RoutineHandle handle) {
  if (gameObject_ && gameObject_->engine()) gameObject_->engine()->routines().Stop(handle);
}

void Component::StopCoroutine(std::string_view name) {
  if (gameObject_ && gameObject_->engine()) gameObject_->engine()->routines().StopNamed(this, name);
}

void Component::StopAllCoroutines() {
  if (gameObject_ && gameObject_->engine()) gameObject_->engine()->routines().StopAllOf(this);
}

}  // namespace engine
