/*
 * Turns weighted targets into a camera centre and scale, and hands both to the renderer as its
 * world view. LateUpdate first moves the centre on game time, then advances the shake on unscaled
 * time; the shake has its own offset, so it never feeds back into following. With a positive lead,
 * Follow passes its goal to Frame, which also sets the scale; otherwise the centre is smoothed and
 * the scale left alone. view() combines centre, shake, scale and bounds on demand, for drawing and
 * coordinate conversion alike.
 */
#include "platform/camera/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace camera {
namespace {
CameraRig* g_main = nullptr;
constexpr float kTwoPi = 6.28318530718f;
}  // namespace

void CameraRig::Describe(content::TypeBuilder<CameraRig>& t) {
  t.Field("position", &CameraRig::position_)
      .Field("pixelsPerUnit", &CameraRig::pixelsPerUnit_)
      .Field("smoothTime", &CameraRig::smoothTime_)
      .Field("leadSeconds", &CameraRig::leadSeconds_)
      .Field("minPixelsPerUnit", &CameraRig::minPixelsPerUnit_)
      .Field("minSubjectShare", &CameraRig::minSubjectShare_)
      .Field("easeTime", &CameraRig::easeTime_);
}

CameraRig::CameraRig() : presets_{ShakePreset{}} {}

// Copies targets and authored settings but not the running state: the zoom restarts at the
// authored scale, and framing, bounds, covers, subject extent and shake start at their defaults. A
// new field that copies should keep must be listed here.
CameraRig::CameraRig(const CameraRig& other)
    : Registered(other),
      Drawable(),
      targets_(other.targets_),
      presets_(other.presets_),
      position_(other.position_),
      pixelsPerUnit_(other.pixelsPerUnit_),
      zoom_(other.pixelsPerUnit_),
      leadSeconds_(other.leadSeconds_),
      minPixelsPerUnit_(other.minPixelsPerUnit_),
      minSubjectShare_(other.minSubjectShare_),
      easeTime_(other.easeTime_),
      smoothTime_(other.smoothTime_),
      shakeEnabled_(other.shakeEnabled_) {}

CameraRig* CameraRig::Main() {
  return g_main;
}

void CameraRig::OnEnable() {
  g_main = this;
  zoom_ = pixelsPerUnit_;
  render::DrawList::Current().Add(this);
}

void CameraRig::OnDisable() {
  // A rig enabled later may have taken over already, and must stay the main one.
  if (g_main == this) g_main = nullptr;
  render::DrawList::Current().Remove(this);
}

void CameraRig::AddTarget(engine::Transform* target, float h, float v, float blendTime,
                          engine::Vec2 offset) {
  if (!target) return;
  targets_.push_back({target, h, v, blendTime, offset, blendTime > 0.0f ? 0.0f : 1.0f});
}

void CameraRig::RemoveTarget(engine::Transform* target) {
  std::erase_if(targets_, [target](const CameraTarget& t) { return t.target == target; });
}

void CameraRig::SetFirstTarget(engine::Transform* target) {
  if (targets_.empty())
    AddTarget(target, 1.0f, 1.0f);
  else
    targets_.front().target = target;
}

void CameraRig::Shake(int index) {
  if (!shakeEnabled_ || index < 0 || index >= static_cast<int>(presets_.size())) return;
  shakePreset_ = index;
  shakeTime_ = 0.0f;
  // The length is taken at the start and is what isShaking() compares with; a new shake replaces
  // one under way.
  shakeLength_ = presets_[static_cast<size_t>(index)].duration;
}

void CameraRig::SetShakeEnabled(bool on) {
  shakeEnabled_ = on;
  if (on) return;
  shakeLength_ = shakeTime_ = 0.0f;
  shakeOffset_ = {};
}

void CameraRig::Follow(float dt) {
  float wx = 0, wy = 0;
  engine::Vec2 sum;
  for (CameraTarget& t : targets_) {
    // A destroyed target (the rider of a finished run) stops counting; the
    // camera holds where it was until a new one is set.
    if (!t.target) continue;
    if (t.blend < 1.0f)
      t.blend = t.blendTime > 0 ? std::min(1.0f, t.blend + dt / t.blendTime) : 1.0f;
    engine::Vec2 p = t.target->position() + t.offset;
    sum.x += p.x * t.horizontalInfluence * t.blend;
    sum.y += p.y * t.verticalInfluence * t.blend;
    wx += t.horizontalInfluence * t.blend;
    wy += t.verticalInfluence * t.blend;
  }
  // An axis without weight keeps its current value. Otherwise the goal is the weighted mean:
  // targets at x 0 and 10 with weights 1 and 0.5 give 3.33. A lone target's blend cancels out, so
  // fading in shows only against other targets.
  engine::Vec2 goal = position_;
  if (wx > 0) goal.x = sum.x / wx;
  if (wy > 0) goal.y = sum.y / wy;
  if (leadSeconds_ > 0 && wx > 0 && wy > 0) {
    // Framing eases its own lead and zoom; smoothing on top would lag the subject.
    position_ = Frame(dt, goal);
    return;
  }
  // The exponential makes smoothing independent of frame rate: two half steps close the same gap
  // as one whole step.
  float k = smoothTime_ > 0 ? 1.0f - std::exp(-dt / smoothTime_) : 1.0f;
  position_ += (goal - position_) * k;
}

engine::Vec2 CameraRig::Frame(float dt, engine::Vec2 goal) {
  FramingSettings s;
  s.leadSeconds = leadSeconds_;
  s.maxPixelsPerUnit = pixelsPerUnit_;
  // Keeps the range ordered when the authored scale is under the minimum: 5 against 5.5 gives 5 to
  // 5.
  s.minPixelsPerUnit = std::min(minPixelsPerUnit_, pixelsPerUnit_);
  s.minSubjectShare = minSubjectShare_;
  s.easeTime = easeTime_;
  render::WorldView screen;
  FramingInput in;
  in.subject = goal;
  in.body = body_;
  in.road = road_;
  in.screen = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
  in.topInset = coveredTop_;
  in.bottomInset = coveredBottom_;
  in.bounds = bounds_;
  Framing f = framing_.Update(dt, in, s);
  zoom_ = f.pixelsPerUnit;
  return f.center;
}

void CameraRig::UpdateShake(float dt) {
  if (!isShaking()) {
    shakeOffset_ = {};
    return;
  }
  shakeTime_ += dt;
  const ShakePreset& p = presets_[static_cast<size_t>(shakePreset_)];
  // Fades linearly: halfway through 0.35 seconds, an amplitude of 0.25 is down to 0.125. The outer
  // max stops the last step, which may overshoot the duration, from turning the fade negative.
  float fade = std::max(0.0f, 1.0f - shakeTime_ / std::max(p.duration, 1e-4f));
  float phase = shakeTime_ * p.frequency * kTwoPi;
  shakeOffset_ = engine::Vec2{std::sin(phase), std::cos(phase * 1.3f)} * (p.amplitude * fade);
}

void CameraRig::LateUpdate() {
  Follow(engine::Time::DeltaTime());
  UpdateShake(engine::Time::UnscaledDeltaTime());
}

render::WorldView CameraRig::view() const {
  render::WorldView v;
  v.center = viewCenter();
  v.pixelsPerUnit = zoom_;
  if (bounds_) {
    engine::Vec2 half{static_cast<float>(v.width) * 0.5f / zoom_,
                      static_cast<float>(v.height) * 0.5f / zoom_};
    // The rows the controls cover may show below the level's bottom: the
    // earth is drawn on below it, and the road stays above them.
    ViewBounds b = *bounds_;
    if (leadSeconds_ > 0) b.bottom -= coveredBottom_ / zoom_;
    // The shaken centre is contained, so a shake at the edge cannot push the view out.
    v.center = b.Contain(v.center, half);
  }
  return v;
}

void CameraRig::Draw(render::Renderer& r) {
  r.SetWorldView(view());
}

int CameraRig::DrawOrder() const {
  // Before the first world drawable, so the whole frame uses this view.
  return static_cast<int>(render::DrawLayer::Background) - 1;
}

}  // namespace camera
