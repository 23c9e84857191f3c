#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace tween {

TweenManager& TweenManager::Current() {
  return engine::Engine::Current().System<TweenManager>();
}

void TweenManager::OnFrame() {
  const engine::TimeState& t = engine_.time();
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // Copy: a callback may add tweens and move the vector.
    TweenPtr tw = tweens_[i];
    tw->Advance(tw->IsRealTime() ? t.unscaledDeltaTime : t.deltaTime);
  }
  std::erase_if(tweens_, [](const TweenPtr& tw) { return !tw->IsActive(); });
}

void TweenManager::Release(const Tween* t) {
  std::erase_if(tweens_, [t](const TweenPtr& tw) { return tw.get() == t; });
}

int TweenManager::KillTarget(const void* target, bool complete) {
  int killed = 0;
  // Index loop: completing may start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr tw = tweens_[i];
    if (tw->IsActive() && tw->target() == target) {
      tw->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr tw = tweens_[i];
    tw->Kill(complete);
  }
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& tw) { return tw->IsActive(); }));
}

void TweenManager::OnObjectDestroyed(engine::GameObject& object) {
  if (tweens_.empty()) return;
  KillTarget(&object);
  KillTarget(&object.transform());
  for (const auto& c : object.components()) KillTarget(c.get());
}

}  // namespace tween
