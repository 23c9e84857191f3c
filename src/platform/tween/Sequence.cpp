/*
 * Plays child tweens and callbacks along one timeline, turning the sequence's own progress back
 * into seconds and seeking each item already reached.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"

namespace tween {

void Sequence::Grow(float end) {
  length_ = std::max(length_, end);
  ResetDuration(length_);
}

Sequence& Sequence::Insert(float at, TweenPtr t) {
  float end = at + t->duration();
  // Without this the manager would advance the child as well.
  TweenManager::Current().Release(t.get());
  items_.push_back({at, std::move(t), nullptr});
  lastStart_ = at;
  Grow(end);
  return *this;
}

Sequence& Sequence::Append(TweenPtr t) {
  return Insert(length_, std::move(t));
}

Sequence& Sequence::Join(TweenPtr t) {
  return Insert(lastStart_, std::move(t));
}

Sequence& Sequence::AppendInterval(float seconds) {
  Grow(length_ + seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  items_.push_back({length_, nullptr, std::move(callback)});
  return *this;
}

void Sequence::Apply(float p) {
  float time = p * length_;
  for (Item& item : items_) {
    if (time < item.at) continue;
    if (item.tween) {
      // The clamp rests a finished child at its end: placed at 1 and lasting 0.5, it gets 0.5 when
      // time is 3.
      item.tween->Goto(std::min(time - item.at, item.tween->duration()));
    } else if (!item.fired) {
      // Set before the call, so a callback that seeks this sequence cannot fire itself again.
      item.fired = true;
      item.callback();
    }
  }
}

}  // namespace tween
