/*
 * Advances the listed tweens once per frame, then drops the ended ones. Callbacks may add, release
 * or kill tweens meanwhile, so the loops go by index and hold their own pointer to the current
 * tween.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace tween {

TweenManager& TweenManager::Current() {
  return engine::Engine::Current().System<TweenManager>();
}

void TweenManager::OnFrame() {
  const engine::TimeState& t = engine_.time();
  // Fixed before the loop, so a tween added by a callback first advances in the next frame.
  size_t count = tweens_.size();
  advancing_ = true;
  for (size_t i = 0; i < count; ++i) {
    // Copy: a callback may add tweens and move the vector.
    TweenPtr tw = tweens_[i];
    if (tw) tw->Advance(tw->IsRealTime() ? t.unscaledDeltaTime : t.deltaTime);
  }
  advancing_ = false;
  std::erase_if(tweens_, [](const TweenPtr& tw) { return !tw || !tw->IsActive(); });
}

void TweenManager::Release(const Tween* t) {
  auto it = std::find_if(tweens_.begin(), tweens_.end(), [t](auto& tw) { return tw.get() == t; });
  if (it == tweens_.end()) return;
  // Erasing during OnFrame would shift the later tweens and skip one; the emptied slot is swept
  // after the loop.
  if (advancing_)
    it->reset();
  else
    tweens_.erase(it);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  int killed = 0;
  // Index loop: completing may start new tweens.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    TweenPtr tw = tweens_[i];
    if (tw && tw->IsActive() && tw->target() == target) {
      tw->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (TweenPtr tw = tweens_[i]) tw->Kill(complete);
  }
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& tw) { return tw && tw->IsActive(); }));
}

}  // namespace tween
