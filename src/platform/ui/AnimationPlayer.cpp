/*
 * Turns a named clip into a running tween sequence. Play stops what is running, looks the clip up,
 * asks MakeTrack for a tween per track and inserts each at its track's time in sequence_. A track
 * whose target or component cannot be found yields null and is skipped, so the rest of the clip
 * still plays. sequence_ is non-null from a successful Play until Stop, which OnDisable also
 * calls.
 */
#include "platform/ui/AnimationPlayer.h"

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ui {
namespace {
using engine::Vec2;

float* AlphaOf(engine::GameObject& o) {
  if (auto* g = o.GetComponent<CanvasGroup>()) return &g->alpha;
  if (auto* g = o.GetComponent<Graphic>()) return &g->color.a;
  return nullptr;
}

// A tween of one float of the element, from the track's start or the current value.
tween::TweenPtr FloatTrack(float& value, const ClipTrack& t) {
  float from = t.from ? t.from->x : value;
  // The setter keeps a reference into the component, so the tween must not run once that component
  // is gone.
  return tween::To([from] { return from; }, [&value](float v) { value = v; }, t.to.x, t.duration);
}
}  // namespace

tween::TweenPtr AnimationPlayer::MakeTrack(const ClipTrack& t) {
  engine::Transform* tr = t.target.empty() ? &transform() : transform().Find(t.target);
  if (!tr) return nullptr;
  engine::GameObject& o = tr->gameObject();
  switch (t.property) {
    case TrackProperty::Position: {
      auto* rt = o.GetComponent<RectTransform>();
      if (!rt) return nullptr;
      // The start is read while the clip is being built, not when the track's turn comes: a second
      // Position track without `from` begins at the position held at Play, not where the first
      // track ends.
      Vec2 from = t.from.value_or(rt->anchoredPosition());
      return tween::To([from] { return from; }, [rt](Vec2 v) { rt->SetAnchoredPosition(v); }, t.to,
                       t.duration);
    }
    case TrackProperty::Scale: {
      Vec2 from = t.from.value_or(tr->localScale());
      return tween::To([from] { return from; }, [tr](Vec2 v) { tr->SetLocalScale(v); }, t.to,
                       t.duration);
    }
    case TrackProperty::Rotation: {
      float from = t.from ? t.from->x : tr->localRotation();
      return tween::To([from] { return from; }, [tr](float v) { tr->SetLocalRotation(v); }, t.to.x,
                       t.duration);
    }
    case TrackProperty::Alpha:
      if (float* a = AlphaOf(o)) return FloatTrack(*a, t);
      return nullptr;
    case TrackProperty::Fill:
      if (auto* img = o.GetComponent<Image>()) return FloatTrack(img->fillAmount, t);
      return nullptr;
  }
  return nullptr;
}

void AnimationPlayer::Play(std::string_view name) {
  // Stopping before the lookup leaves sequence_ null for an unknown name, which the overload with
  // `onEnd` relies on.
  Stop();
  auto it = clips.find(name);
  if (it == clips.end()) return;
  current_ = it->first;
  sequence_ = tween::MakeSequence();
  for (const ClipTrack& track : it->second.tracks)
    if (tween::TweenPtr tw = MakeTrack(track)) {
      tw->SetEase(track.ease);
      sequence_->Insert(track.at, tw);
    }
  sequence_->SetUpdate(useUnscaledTime).SetTarget(this);
  if (it->second.loop) sequence_->SetLoops(-1);
}

void AnimationPlayer::Play(std::string_view name, std::function<void()> onEnd) {
  Play(name);
  if (!sequence_) return onEnd();
  sequence_->OnComplete(std::move(onEnd));
}

void AnimationPlayer::OnEnable() {
  if (!playOnEnable.empty()) Play(playOnEnable);
}

void AnimationPlayer::Stop() {
  if (sequence_) sequence_->Kill(false);
  sequence_.reset();
  current_.clear();
}

}  // namespace ui
