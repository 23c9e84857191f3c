#pragma once

namespace engine {

class GameObject;

/// A subsystem the engine drives alongside the components (physics world,
/// tweens, draw lists). Created on first use through `Engine::System<T>()`.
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

}  // namespace engine
