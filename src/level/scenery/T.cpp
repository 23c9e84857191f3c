/*
 * Starts one endless scale tween on the object; the target repeats the current x, so only the
 * height changes.
 */
#include "level/scenery/T.h"

#include "platform/content/TypeBuilder.h"
#include "platform/tween/Tweens.h"

namespace {
// An absolute local scale, not a factor: a start of 2 also ends at 8.
constexpr float kTallest = 8.0f;
constexpr float kSeconds = 5.0f;
}  // namespace

void T::Describe(content::TypeBuilder<T>&) {}

void T::Start() {
  engine::Vec2 to{transform().localScale().x, kTallest};
  tween::DOScale(transform(), to, kSeconds)
      ->SetEase(tween::Ease::Linear)
      .SetLoops(-1, tween::LoopType::Yoyo);
}
