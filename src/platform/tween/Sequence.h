#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace tween {

/// Tweens placed on one timeline and driven as one tween: the animation
/// clips of screens are sequences. Children belong to the sequence and are
/// not updated on their own. Build it before it first plays.
class Sequence final : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }
  /// Adds `t` after everything so far.
  Sequence& Append(TweenPtr t);
  /// Adds `t` starting at `at` seconds from the sequence start.
  Sequence& Insert(float at, TweenPtr t);
  /// Adds `t` at the start time of the last appended tween.
  Sequence& Join(TweenPtr t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  float length() const { return length_; }

 protected:
  void Apply(float p) override;

 private:
  struct Item {
    float at;
    TweenPtr tween;
    std::function<void()> callback;
    bool fired = false;
  };
  void Grow(float end);
  std::vector<Item> items_;
  float length_ = 0;
  float lastStart_ = 0;
};

}  // namespace tween
