/*
 * Turns passing time into eased progress and hands it to Apply, which each kind of tween
 * implements. Advance runs the clock and Goto places the tween at a time, calling Begin before the
 * first Apply. Both check Dead first, so a tween that was killed or lost its target writes
 * nothing.
 */
#include "platform/tween/Tween.h"

#include <cmath>

namespace tween {

Tween& Tween::SetEase(Ease e) {
  ease_ = e;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::Watch(const void* key, engine::LifeWatch watch) {
  target_ = key;
  watch_ = std::move(watch);
  return *this;
}

Tween& Tween::SetTarget(const engine::GameObject* target) {
  return Watch(target, target ? engine::WatchOf(*target) : nullptr);
}

Tween& Tween::SetTarget(const engine::Transform* target) {
  return Watch(target, target ? engine::WatchOf(*target) : nullptr);
}

Tween& Tween::SetTarget(const engine::Component* target) {
  return Watch(target, target ? engine::WatchOf(*target) : nullptr);
}

bool Tween::Dead() {
  if (TargetGone()) killed_ = true;
  return killed_;
}

Tween& Tween::SetTimeScale(float scale) {
  timeScale_ = scale < 0 ? 0 : scale;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

float Tween::Progress(float time) const {
  // Avoids dividing by zero; a tween without length is at its end at once.
  if (duration_ <= 0) return 1;
  float cycles = time / duration_;
  int cycle = static_cast<int>(std::floor(cycles));
  float local = cycles - static_cast<float>(cycle);
  // With duration 2 and 3 loops, time 5 gives cycle 2 and local 0.5. Time 6 gives cycle 3, which
  // is put back to cycle 2 with local 1, so the tween stops at its end and not at the start of
  // another cycle.
  bool last = loops_ > 0 && cycle >= loops_;
  if (last) {
    cycle = loops_ - 1;
    local = 1;
  }
  bool backwards = loopType_ == LoopType::Yoyo && cycle % 2 == 1;
  float eased = Evaluate(ease_, local);
  return backwards ? 1 - eased : eased;
}

void Tween::Goto(float time) {
  if (Dead()) return;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  Apply(Progress(time));
  if (onUpdate_) onUpdate_();
}

void Tween::Advance(float dt) {
  if (Dead() || paused_) return;
  elapsed_ += dt * timeScale_;
  float time = elapsed_ - delay_;
  if (time < 0) return;
  Goto(time);
  // Apply or the update callback may have killed the tween, and then it must not complete.
  if (killed_) return;
  if (loops_ > 0 && time >= duration_ * static_cast<float>(loops_)) Finish();
}

void Tween::Finish() {
  complete_ = true;
  killed_ = true;
  if (onComplete_) {
    // Runs from a local, so whatever the callback captured is let go when it returns.
    auto cb = std::move(onComplete_);
    cb();
  }
}

void Tween::Complete() {
  if (Dead()) return;
  if (loops_ > 0) {
    Goto(duration_ * static_cast<float>(loops_));
  } else {
    if (!begun_) {
      begun_ = true;
      Begin();
    }
    Apply(1);
  }
  if (!killed_) Finish();
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete();
    return;
  }
  killed_ = true;
}

}  // namespace tween
