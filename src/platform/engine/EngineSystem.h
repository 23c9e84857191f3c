#pragma once

#include <memory>
#include <typeindex>
#include <vector>

namespace engine {

class Engine;
class GameObject;

/// A subsystem the engine drives alongside the components (physics world,
/// tweens, draw lists). Every system is made when its engine is, in the order
/// of the engine's system list, and lives until the engine goes; reach one
/// with `Engine::System<T>()`.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// After the physics-step hooks of every component, once per fixed step.
  virtual void OnFixedStep(float /*dt*/) {}
  /// After the frame hooks and the routines, before the late hooks.
  virtual void OnFrame() {}
  /// Before `object` and its components are freed.
  virtual void OnObjectDestroyed(GameObject& /*object*/) {}
};

/// How to make one system: its type and a factory taking the engine.
struct SystemEntry {
  std::type_index type;
  std::unique_ptr<EngineSystem> (*make)(Engine&);
};
/// The systems of an engine, in the order they are made and run.
using SystemList = std::vector<SystemEntry>;

/// The list entry for system `T`, made with `T(Engine&)`.
template <class T>
SystemEntry SystemOf() {
  return {typeid(T),
          [](Engine& e) -> std::unique_ptr<EngineSystem> { return std::make_unique<T>(e); }};
}

}  // namespace engine
