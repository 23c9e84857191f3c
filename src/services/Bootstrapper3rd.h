#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace services {

/// Creates the long-lived services object before the first scene loads.
class Bootstrapper3rd {
 public:
  /// Instantiates the "Services" resource and keeps it across every scene
  /// change. Runs once per engine: a later call returns the object made first.
  static engine::GameObject* Execute(engine::Engine& engine, const engine::GameObject& resource);
};

}  // namespace services
