#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace tween {

enum class RotateMode {
  Fast,           // the shortest way to the target angle
  FastBeyond360,  // the full difference, so 360 is one whole turn
};

/// A float tween through a getter and a setter.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
/// A vector tween through a getter and a setter.
TweenPtr To(std::function<engine::Vec2()> get, std::function<void(engine::Vec2)> set,
            engine::Vec2 to, float duration);
/// Moves a transform's world position.
TweenPtr DOMove(engine::Transform& t, engine::Vec2 to, float duration);
TweenPtr DOLocalMove(engine::Transform& t, engine::Vec2 to, float duration);
TweenPtr DOScale(engine::Transform& t, engine::Vec2 to, float duration);
TweenPtr DOScale(engine::Transform& t, float to, float duration);
/// Rotates a transform's local rotation (degrees).
TweenPtr DORotate(engine::Transform& t, float to, float duration,
                  RotateMode mode = RotateMode::Fast);
/// Tweens an alpha in place; `owner` is the component holding it (an image, a group).
TweenPtr DOFade(float& alpha, float to, float duration, const engine::Component* owner);
/// Tweens an image's fill amount in place.
TweenPtr DOFillAmount(float& fill, float to, float duration, const engine::Component* owner);
/// Calls `callback` after `delay` seconds, on the real clock unless told
/// otherwise, unless `owner` is destroyed first (the call goes with it).
TweenPtr DelayedCall(const engine::Component& owner, float delay, std::function<void()> callback,
                     bool ignoreTimeScale = true);
/// A new, empty sequence in the update list.
std::shared_ptr<Sequence> MakeSequence();
/// Kills the tweens of `target`; returns how many.
int Kill(const void* target, bool complete = false);

}  // namespace tween
