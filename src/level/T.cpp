/*
 * Stretches an object's height back and forth endlessly, five seconds each way.
 */
#include "level/T.h"

#include "platform/content/Register.h"
#include "platform/tween/Tweens.h"

namespace {
// A target scale, not a factor: a height of 2 also ends at 8.
constexpr float kTallest = 8.0f;
constexpr float kSeconds = 5.0f;
}  // namespace

const content::ComponentType& T::kType = content::Register<T>("T");

void T::Start() {
  engine::Vec2 to{transform().localScale().x, kTallest};
  tween::DOScale(transform(), to, kSeconds)
      ->SetEase(tween::Ease::Linear)
      .SetLoops(-1, tween::LoopType::Yoyo);
}
