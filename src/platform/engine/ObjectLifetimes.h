#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine/EngineSystem.h"

namespace engine {

class Engine;
class GameObject;

/// Knows which watched objects still exist, so references to objects that
/// others own (a rider part a trap homes in on) can tell when they are gone.
class ObjectLifetimes final : public EngineSystem {
 public:
  explicit ObjectLifetimes(Engine&) {}
  /// A flag that stays true until `object` is destroyed.
  std::shared_ptr<const bool> Watch(const GameObject& object);
  void OnObjectDestroyed(GameObject& object) override;

 private:
  std::unordered_map<const GameObject*, std::shared_ptr<bool>> flags_;
};

}  // namespace engine
