#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"

namespace tween {

enum class LoopType { Restart, Yoyo };

/// A running interpolation. Made by the functions of Tweens.h and driven by the
/// engine's TweenManager once per frame, after the routines. Settings chain:
/// `DOMove(t, p, 0.3f)->SetEase(Ease::OutBack).OnComplete(fn)`. Start values
/// are read when the tween starts (after its delay). A killed tween ignores
/// every later call.
class Tween {
 public:
  virtual ~Tween() = default;

  Tween& SetEase(Ease e);
  /// `loops` cycles (-1 = forever); with Yoyo every second cycle runs back.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// True: runs on the real clock, ignoring the time scale.
  Tween& SetUpdate(bool realTime);
  Tween& SetDelay(float seconds);
  /// The scene object the tween animates: `Kill(target)` finds the tween by
  /// it, and once the object is destroyed the tween ends quietly, without
  /// touching it or calling back.
  Tween& SetTarget(const engine::GameObject* target);
  Tween& SetTarget(const engine::Transform* target);
  Tween& SetTarget(const engine::Component* target);
  /// Speeds this tween alone up or down.
  Tween& SetTimeScale(float scale);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  /// Stops the tween; with `complete` it first jumps to its end and fires
  /// its completion callback.
  void Kill(bool complete = false);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  /// Jumps to the end, completes and is killed (infinite loops end at the
  /// end of the current cycle).
  void Complete();

  bool IsActive() const { return !killed_ && !TargetGone(); }
  bool IsPlaying() const { return !killed_ && !paused_; }
  bool IsComplete() const { return complete_; }
  bool IsRealTime() const { return realTime_; }
  const void* target() const { return target_; }
  float duration() const { return duration_; }

  /// Advances by `dt` seconds of its own clock. Called by the manager.
  void Advance(float dt);
  /// Puts the tween at `time` seconds after its start (delay excluded).
  void Goto(float time);

 protected:
  explicit Tween(float duration) : duration_(duration > 0 ? duration : 0) {}
  /// Reads the start value; runs once, when the tween first moves.
  virtual void Begin() {}
  /// Applies eased progress `p` (0 = start, 1 = end; may overshoot).
  virtual void Apply(float p) = 0;
  float Progress(float time) const;
  void ResetDuration(float d) { duration_ = d; }

 private:
  Tween& Watch(const void* key, engine::LifeWatch watch);
  bool TargetGone() const { return watch_ && !*watch_; }
  /// True once killed, by a call or by the end of its target.
  bool Dead();
  void Finish();

  float duration_;
  float elapsed_ = 0;
  float delay_ = 0;
  float timeScale_ = 1;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = Ease::OutQuad;
  bool realTime_ = false;
  bool paused_ = false;
  bool begun_ = false;
  bool killed_ = false;
  bool complete_ = false;
  const void* target_ = nullptr;
  engine::LifeWatch watch_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
};

using TweenPtr = std::shared_ptr<Tween>;

/// A tween between two values read and written through functions.
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T to, float duration)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

 protected:
  void Begin() override { from_ = get_(); }
  void Apply(float p) override { set_(from_ + (to_ - from_) * p); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T from_{};
  T to_;
};

/// A tween that only waits and then completes (delayed calls).
class WaitTween final : public Tween {
 public:
  explicit WaitTween(float duration) : Tween(duration) {}

 protected:
  void Apply(float) override {}
};

}  // namespace tween
