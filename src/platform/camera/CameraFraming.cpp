#include "platform/camera/CameraFraming.h"

#include <algorithm>
#include <cmath>

namespace camera {
namespace {
using engine::Vec2;
using engine::WorldBox;

// A jump farther than this in one frame is a new subject or a respawn.
constexpr float kTeleport = 25.0f;
// Below this speed the subject counts as stopped and keeps its last heading.
constexpr float kStill = 2.0f;
// The subject's size when nobody says: about a rider's.
constexpr float kDefaultHalf = 2.0f;

float Approach(float dt, float time) {
  return time > 0 ? 1.0f - std::exp(-dt / time) : 1.0f;
}

// The band of the screen nothing covers, in canvas pixels (y down).
struct Band {
  float top, bottom;
  float height() const { return bottom - top; }
  float middle() const { return (top + bottom) * 0.5f; }
};

Band ClearBand(const FramingInput& in, const FramingSettings& s) {
  Band b{in.topInset + s.margin, in.screen.y - in.bottomInset - s.margin};
  if (b.height() < 1) b = {0, in.screen.y};
  return b;
}

// The centre's y that puts world height `y` at canvas row `row`.
float CenterYFor(float y, float row, float screenH, float ppu) {
  return y + (row - screenH * 0.5f) / ppu;
}
}  // namespace

Vec2 ViewBounds::Contain(Vec2 c, Vec2 half) const {
  if (right - left <= 2 * half.x)
    c.x = (left + right) * 0.5f;
  else
    c.x = std::clamp(c.x, left + half.x, right - half.x);
  if (c.y + half.y > top) c.y = top - half.y;
  if (c.y - half.y < bottom) c.y = bottom + half.y;
  return c;
}

void CameraFraming::Track(float dt, Vec2 subject, const FramingSettings& s, bool& snap) {
  snap = !started_ || Vec2::Distance(subject, last_) > kTeleport;
  if (snap)
    velocity_ = {};
  else if (dt > 0)
    velocity_ += ((subject - last_) * (1.0f / dt) - velocity_) * Approach(dt, s.velocityTime);
  last_ = subject;
  if (std::fabs(velocity_.x) > kStill) direction_ = velocity_.x > 0 ? 1.0f : -1.0f;
}

WorldBox CameraFraming::Wanted(const FramingInput& in, const WorldBox& body,
                               const FramingSettings& s) const {
  WorldBox want = body;
  float ahead = std::fabs(velocity_.x) * s.leadSeconds;
  if (direction_ > 0) {
    want.max.x += ahead;
    want.min.x -= s.behind;
  } else {
    want.min.x -= ahead;
    want.max.x += s.behind;
  }
  // In the air the way down (or up) matters as much as the way ahead.
  float air = std::max(0.0f, std::fabs(velocity_.y) - s.airSpeed) * s.leadSeconds * 0.5f;
  if (velocity_.y < 0)
    want.min.y -= air;
  else
    want.max.y += air;
  return in.road ? want.Union(*in.road) : want;
}

void CameraFraming::Ease(float dt, bool snap, const FramingInput& in, const WorldBox& body,
                         const FramingSettings& s) {
  const Band band = ClearBand(in, s);
  WorldBox want = Wanted(in, body, s);
  float fit = std::min(in.screen.x / std::max(want.width(), 1e-3f),
                       band.height() / std::max(want.height(), 1e-3f));
  float lowest = std::min(s.minPixelsPerUnit, s.maxPixelsPerUnit);
  float ppuGoal = std::clamp(fit, lowest, s.maxPixelsPerUnit);
  // The view shows the wanted box in the band's middle, its back edge in
  // view when the way ahead is wider than the screen.
  float half = in.screen.x * 0.5f / ppuGoal;
  Vec2 goal{want.center().x, CenterYFor(want.center().y, band.middle(), in.screen.y, ppuGoal)};
  if (want.width() > 2 * half) goal.x = direction_ > 0 ? want.min.x + half : want.max.x - half;
  float k = snap ? 1.0f : Approach(dt, s.easeTime);
  ppu_ += (ppuGoal - ppu_) * k;
  offset_ += (goal - in.subject - offset_) * k;
}

Framing CameraFraming::Hold(const FramingInput& in, const WorldBox& body,
                            const FramingSettings& s) const {
  const Band band = ClearBand(in, s);
  // The subject never shrinks under its share, however far the view eased out.
  float tall = std::max(body.height(), 1e-3f);
  float ppu = std::max(ppu_, s.minSubjectShare * in.screen.y / tall);
  ppu = std::min(ppu, std::max(s.maxPixelsPerUnit, band.height() / tall));
  Vec2 c = in.subject + offset_;
  Vec2 half{in.screen.x * 0.5f / ppu, in.screen.y * 0.5f / ppu};
  if (in.bounds) {
    // The covered rows may show below the level's bottom: the earth is drawn on below it.
    ViewBounds b = *in.bounds;
    b.bottom -= in.bottomInset / ppu;
    c = b.Contain(c, half);
  }
  // The road's lowest point above the controls where the subject allows it:
  // the easing aims for that, and a sudden deep step under the rider would
  // otherwise slip behind them for a frame or two.
  if (in.road) c.y = std::min(c.y, CenterYFor(in.road->min.y, band.bottom, in.screen.y, ppu));
  // The subject stays in the band and on screen whatever the rest did.
  c.y = std::min(c.y, CenterYFor(body.min.y, band.bottom, in.screen.y, ppu));
  c.y = std::max(c.y, CenterYFor(body.max.y, band.top, in.screen.y, ppu));
  float leftmost = body.max.x - half.x + s.margin / ppu;
  c.x = std::clamp(c.x, leftmost, std::max(leftmost, body.min.x + half.x - s.margin / ppu));
  return {c, ppu};
}

Framing CameraFraming::Update(float dt, const FramingInput& in, const FramingSettings& s) {
  bool snap = false;
  Track(dt, in.subject, s, snap);
  // Framed at once when the subject's extent first shows: a new rider's first frame.
  snap = snap || (in.body && !hadBody_);
  hadBody_ = in.body.has_value();
  started_ = true;
  WorldBox body = in.body.value_or(WorldBox{in.subject - Vec2{kDefaultHalf, kDefaultHalf},
                                            in.subject + Vec2{kDefaultHalf, kDefaultHalf}});
  Ease(dt, snap, in, body, s);
  return Hold(in, body, s);
}

}  // namespace camera
