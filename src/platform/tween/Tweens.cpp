/*
 * Builds pooled tweens for transforms, floats and plain callbacks and hands each to the current
 * manager, so a returned tween is already in the update list. Most functions reduce to a getter, a
 * setter and an end value passed to one shared helper. The getters and setters hold references to
 * what they animate, and the tween's target is what ties its life to that object.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenMemory.h"

namespace tween {
namespace {
using engine::Transform;
using engine::Vec2;

// A null `target` leaves the tween bound to nothing, so it does not end with any object.
template <class T, class Target>
TweenPtr Make(std::function<T()> get, std::function<void(T)> set, T to, float duration,
              const Target* target) {
  auto t = MakePooled<ValueTween<T>>(std::move(get), std::move(set), to, duration);
  if (target) t->SetTarget(target);
  return TweenManager::Current().Add<Tween>(t);
}
}  // namespace

// `GameObject` only gives the null target a type, as `nullptr` cannot deduce one. Whatever `get`
// and `set` capture must therefore outlive the tween, unless the caller sets a target.
TweenPtr To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  return Make<float, engine::GameObject>(std::move(get), std::move(set), to, duration, nullptr);
}

TweenPtr To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration) {
  return Make<Vec2, engine::GameObject>(std::move(get), std::move(set), to, duration, nullptr);
}

// Both lambdas keep a reference to `t`, so the transform is also the target: the tween must not
// run on after it is gone.
TweenPtr DOMove(Transform& t, Vec2 to, float duration) {
  return Make<Vec2>([&t] { return t.position(); }, [&t](Vec2 v) { t.SetPosition(v); }, to, duration,
                    &t);
}

TweenPtr DOLocalMove(Transform& t, Vec2 to, float duration) {
  return Make<Vec2>([&t] { return t.localPosition(); }, [&t](Vec2 v) { t.SetLocalPosition(v); }, to,
                    duration, &t);
}

TweenPtr DOScale(Transform& t, Vec2 to, float duration) {
  return Make<Vec2>([&t] { return t.localScale(); }, [&t](Vec2 v) { t.SetLocalScale(v); }, to,
                    duration, &t);
}

TweenPtr DOScale(Transform& t, float to, float duration) {
  return DOScale(t, {to, to}, duration);
}

TweenPtr DORotate(Transform& t, float to, float duration, RotateMode mode) {
  // The start angle is read when the tween starts, so the shortest way is
  // worked out then too.
  auto get = [&t] { return t.localRotation(); };
  auto set = [&t](float v) { t.SetLocalRotation(v); };
  // The raw difference is tweened here, so going from 0 to 360 passes through every angle between
  // instead of standing still.
  if (mode == RotateMode::FastBeyond360) return Make<float>(get, set, to, duration, &t);
  // Shared by both lambdas: the getter stores the start angle and the setter reads it, so the
  // getter has to run before the first set.
  auto from = MakePooled<float>(0.0f);
  auto tw = MakePooled<ValueTween<float>>([&t, from] { return *from = t.localRotation(); },
                                          [&t, from, to](float p) {
                                            // p runs from `from` to `to`; remap to the
                                            // shortest arc.
                                            float span = engine::WrapAngle(to - *from);
                                            // From 350 to 10, `whole` is -340 and `span` is 20.
                                            // Halfway, p is 180, k is 0.5 and the angle set is
                                            // 360; the end is 370, which is the same direction as
                                            // 10.
                                            float whole = to - *from;
                                            // Equal start and end angles would divide by zero,
                                            // hence the fixed 1. An ease that overshoots gives k
                                            // beyond 0..1 and so overshoots along the short arc
                                            // too.
                                            float k = whole != 0 ? (p - *from) / whole : 1.0f;
                                            t.SetLocalRotation(*from + span * k);
                                          },
                                          to, duration);
  tw->SetTarget(&t);
  return TweenManager::Current().Add<Tween>(tw);
}

// `alpha` is held by reference, so `owner` should be the component that contains it; a null owner
// leaves the reference unguarded. Values are written as they come, without clamping.
TweenPtr DOFade(float& alpha, float to, float duration, const engine::Component* owner) {
  return Make<float>([&alpha] { return alpha; }, [&alpha](float v) { alpha = v; }, to, duration,
                     owner);
}

TweenPtr DOFillAmount(float& fill, float to, float duration, const engine::Component* owner) {
  return DOFade(fill, to, duration, owner);
}

// A tween that animates no value: it waits out `delay` and the callback runs as its completion.
TweenPtr DelayedCall(const engine::Component& owner, float delay, std::function<void()> callback,
                     bool ignoreTimeScale) {
  auto t = MakePooled<WaitTween>(delay);
  t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(callback));
  t->SetTarget(&owner);
  return TweenManager::Current().Add<Tween>(t);
}

// The sequence is in the update list while still empty. `Add` deduces `Sequence`, so the caller
// gets that type back and not a plain tween.
std::shared_ptr<Sequence> MakeSequence() {
  return TweenManager::Current().Add(MakePooled<Sequence>());
}

int Kill(const void* target, bool complete) {
  return TweenManager::Current().KillTarget(target, complete);
}

}  // namespace tween
