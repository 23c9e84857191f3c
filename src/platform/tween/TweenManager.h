#pragma once

#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/tween/Tween.h"

namespace engine {
class Engine;
}

namespace tween {

/// Drives every live tween once per frame on its clock (scaled or real).
/// A tween whose target is destroyed ends by itself (see `Tween::SetTarget`).
class TweenManager final : public engine::EngineSystem {
 public:
  explicit TweenManager(engine::Engine& engine) : engine_(engine) {}
  /// The current engine's manager.
  static TweenManager& Current();

  /// Takes a new tween into the update list and returns it.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> t) {
    tweens_.push_back(t);
    return t;
  }
  /// Takes `t` out of the update list (a sequence drives it instead).
  void Release(const Tween* t);
  /// Kills every tween whose target is `target`; returns how many.
  int KillTarget(const void* target, bool complete = false);
  void KillAll(bool complete = false);
  /// Tweens still alive.
  int ActiveCount() const;

  void OnFrame() override;

 private:
  engine::Engine& engine_;
  std::vector<TweenPtr> tweens_;
  bool advancing_ = false;  // released tweens are only emptied meanwhile
};

}  // namespace tween
