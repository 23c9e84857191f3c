/*
 * Plays keyed clips on its own object and those below it. Update or FixedUpdate, as updateMode
 * selects, calls Advance, which moves the clock, samples the curves into one pose per object,
 * applies the poses and then fires the events just passed. `clip_` points into `clips`, and
 * `targets_` runs parallel to that clip's curves, so Play empties it and the next Sample looks the
 * objects up again.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ComponentType.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ReusedList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace content {

// Lets the `clips` field be read from authored JSON by handing each clip to AnimationClip::Read.
template <>
struct FieldCodec<anim::AnimationClip> {
  static std::string TypeName() { return "animation clip"; }
  static std::string Read(const nlohmann::json& j, anim::AnimationClip& out, FieldContext&) {
    return anim::AnimationClip::Read(j, out);
  }
};

}  // namespace content

namespace anim {

void Animator::Describe(content::TypeBuilder<Animator>& t) {
  t.Field("clips", &Animator::clips)
      .Field("defaultState", &Animator::defaultState)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode, {"Normal", "AnimatePhysics"})
      .Operation("Play", &Animator::PlayFromStart);
}

// Changes one member of the pose and leaves the rest, so several curves can build up the same
// pose.
void Animator::Write(Pose& p, AnimProperty property, float value) {
  switch (property) {
    case AnimProperty::PositionX:
      p.position.x = value;
      break;
    case AnimProperty::PositionY:
      p.position.y = value;
      break;
    case AnimProperty::Rotation:
      p.rotation = value;
      break;
    case AnimProperty::ScaleX:
      p.scale.x = value;
      break;
    case AnimProperty::ScaleY:
      p.scale.y = value;
      break;
    case AnimProperty::Active:
      // A linear curve from 0 to 1 switches the object on only after its halfway point.
      p.active = value > 0.5f ? 1 : 0;
      break;
  }
}

void Animator::Apply(const Pose& p) const {
  engine::Transform& t = *p.target;
  physics::Rigidbody2D* rb = p.body;
  // Sample passes a body only in AnimatePhysics mode, so in Normal mode the transform is always
  // set directly, as it is for a static body.
  bool moveBody = rb && rb->body() && rb->bodyType() != physics::RigidbodyType2D::Static;
  if (moveBody) {
    // The body moves during the step with a velocity, so riders are carried.
    engine::Transform* parent = t.parent();
    // Poses are local but the body takes world values, hence the trip through the parent: a parent
    // at 30 degrees and a pose of 15 give 45.
    rb->MovePosition(parent ? parent->TransformPoint(p.position) : p.position);
    rb->MoveRotation(parent ? parent->rotation() + p.rotation : p.rotation);
  } else {
    t.SetLocalPosition(p.position);
    t.SetLocalRotation(p.rotation);
  }
  t.SetLocalScale(p.scale);
  // -1 means no curve drives the flag, and the object's active state is left alone.
  if (p.active >= 0) t.gameObject().SetActive(p.active == 1);
}

Animator::Animator(const Animator& other)
    : Registered(other),
      clips(other.clips),
      defaultState(other.defaultState),
      speed(other.speed),
      updateMode(other.updateMode) {
  // The copy plays the same state, on its own objects once it resolves them.
  if (other.clip_) {
    // Looked up again by name because the other animator's pointer leads into its own clip list,
    // not this copy's.
    clip_ = FindClip(other.clip_->name);
    time_ = other.time_;
  }
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  return clip_ ? clip_->name : kNone;
}

// An unknown state is logged and the current one goes on playing. The layer is ignored.
void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const AnimationClip* clip = FindClip(state);
  if (!clip) {
    engine::Log::Errorf("Animator on {}: no state \"{}\"", gameObject().name(), state);
    return;
  }
  clip_ = clip;
  // A fraction of the clip: 0.5 in a 2 s clip starts at 1 s.
  time_ = normalizedTime * clip->Length();
  // Needed even when the new clip has as many curves as the old one, since Sample compares only
  // the counts.
  targets_.clear();
}

void Animator::Awake() {
  // Room for the largest clip, so a state played mid-run allocates nothing.
  size_t most = 0;
  for (const AnimationClip& c : clips) most = std::max(most, c.curves.size());
  targets_.reserve(most);
  // Each curve adds at most one pose, so the same bound is enough.
  poses_.reserve(most);
}

void Animator::OnEnable() {
  StartDefault();
}

void Animator::StartDefault() {
  // Does nothing once a state is set, so Advance can call it each time without overriding an
  // earlier Play.
  if (clip_ || clips.empty()) return;
  const AnimationClip* first = defaultState.empty() ? &clips.front() : FindClip(defaultState);
  if (first) Play(first->name);
}

void Animator::Update() {
  if (updateMode == AnimatorUpdateMode::Normal) Advance(engine::Time::DeltaTime());
}

void Animator::FixedUpdate() {
  if (updateMode == AnimatorUpdateMode::AnimatePhysics) Advance(engine::Time::DeltaTime());
}

void Animator::Advance(float dt) {
  StartDefault();  // clips may have been given after the enable
  if (!clip_) return;
  float from = time_;
  time_ += dt * speed;
  float length = clip_->Length();
  // The length test keeps a clip without keys, or with its last key at 0, away from a division by
  // zero in fmod.
  bool wrapped = clip_->loop && length > 0.0f && time_ >= length;
  if (wrapped) time_ = std::fmod(time_, length);
  // Held locally because an operation fired by the first FireEvents call may play another state,
  // and the second call must still use this clip.
  const AnimationClip* playing = clip_;
  Sample();
  if (wrapped) {
    // The range excludes its start and includes its end, so neighbouring advances do not repeat an
    // event. In a 2 s loop going from 1.9 to 2.2, the clock wraps to 0.2; this call covers events
    // after 1.9 up to 3.0, and the next covers the start up to 0.2, with time 0 included thanks to
    // the -1.
    FireEvents(*playing, from, length + 1.0f);
    FireEvents(*playing, -1.0f, time_);
  } else {
    FireEvents(*playing, from, time_);
  }
}

void Animator::FireEvents(const AnimationClip& clip, float after, float upTo) {
  // Copied: an event may play another state or change the clip list. Into a
  // borrowed list, as a looping clip fires its events all through play.
  engine::ReusedList<AnimationClip::Event> due;
  for (const AnimationClip::Event& e : clip.events)
    if (e.time > after && e.time <= upTo) due->push_back(e);
  for (const AnimationClip::Event& e : *due) CallOperation(e.operation);
}

void Animator::CallOperation(const std::string& name) {
  for (const auto& c : gameObject().components()) {
    const content::ComponentType* type = content::ComponentRegistry::Global().Find(*c);
    const content::Operation* op = type ? type->FindOperation(name) : nullptr;
    // The first component with a matching operation that takes no argument gets the call, and the
    // search ends there.
    if (op && !op->takesArgument) {
      op->call(*c, {});
      return;
    }
  }
  engine::Log::Errorf("Animator on {}: no component takes the event \"{}\"", gameObject().name(),
                      name);
}

void Animator::ResolveTargets() {
  targets_.clear();
  for (const AnimationCurve& c : clip_->curves) {
    engine::Transform* t = c.path.empty() ? &transform() : transform().Find(c.path);
    if (!t)
      engine::Log::Errorf("Animator on {}: state \"{}\" animates missing object \"{}\"",
                          gameObject().name(), clip_->name, c.path);
    bool byPhysics = t && updateMode == AnimatorUpdateMode::AnimatePhysics;
    // A missing object still gets an entry, so index i keeps pairing with curve i; Sample skips
    // it.
    targets_.push_back(
        {t, byPhysics ? t->gameObject().GetComponent<physics::Rigidbody2D>() : nullptr});
  }
}

void Animator::Sample() {
  if (targets_.size() != clip_->curves.size()) ResolveTargets();
  poses_.clear();
  for (size_t i = 0; i < targets_.size(); ++i) {
    engine::Transform* t = targets_[i].transform.get();
    if (!t) continue;
    Pose* pose = nullptr;
    // Curves of the same object share one pose, which starts from its current local values. An x
    // and a y curve thus end in a single move, and values without a curve stay as they are.
    for (Pose& p : poses_)
      if (p.target == t) pose = &p;
    if (!pose)
      pose = &poses_.emplace_back(Pose{t, targets_[i].body.get(), t->localPosition(),
                                       t->localRotation(), t->localScale(), -1});
    const AnimationCurve& curve = clip_->curves[i];
    Write(*pose, curve.property, curve.Evaluate(time_));
  }
  for (const Pose& p : poses_) Apply(p);
}

}  // namespace anim
