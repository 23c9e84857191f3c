#include "platform/camera/CameraFraming.h"

#include <algorithm>
#include <cmath>

namespace camera {
namespace {
using engine::Vec2;

// A jump farther than this in one frame is a new subject or a respawn.
constexpr float kTeleport = 25.0f;
// Below this speed the subject counts as stopped and keeps its last heading.
constexpr float kStill = 2.0f;

float Approach(float dt, float time) {
  return time > 0 ? 1.0f - std::exp(-dt / time) : 1.0f;
}
}  // namespace

void CameraFraming::Aim(const FramingSettings& s, Vec2 screen, float& lead, float& ppu) const {
  float ahead = std::fabs(velocity_.x) * s.leadSeconds;
  // Fit the way ahead plus the space behind across the width.
  ppu = std::clamp(screen.x / (ahead + s.behind), s.minPixelsPerUnit, s.maxPixelsPerUnit);
  float half = screen.x * 0.5f / ppu;
  // Shift the view ahead just enough, never so far that the space behind goes.
  lead = std::clamp(ahead - half, 0.0f, std::max(0.0f, half - s.behind));
}

Vec2 ViewBounds::Contain(Vec2 c, Vec2 half) const {
  if (right - left <= 2 * half.x)
    c.x = (left + right) * 0.5f;
  else
    c.x = std::clamp(c.x, left + half.x, right - half.x);
  if (c.y + half.y > top) c.y = top - half.y;
  if (c.y - half.y < bottom) c.y = bottom + half.y;
  return c;
}

Framing CameraFraming::Update(float dt, Vec2 subject, Vec2 screen, const FramingSettings& s) {
  bool jumped = started_ && Vec2::Distance(subject, last_) > kTeleport;
  if (!started_ || jumped) {
    velocity_ = {};
    lead_ = 0;
    ppu_ = s.maxPixelsPerUnit;
  } else if (dt > 0) {
    Vec2 v = (subject - last_) * (1.0f / dt);
    velocity_ += (v - velocity_) * Approach(dt, s.velocityTime);
  }
  last_ = subject;
  if (std::fabs(velocity_.x) > kStill) direction_ = velocity_.x > 0 ? 1.0f : -1.0f;
  float lead = 0, ppu = s.maxPixelsPerUnit;
  Aim(s, screen, lead, ppu);
  float k = started_ && !jumped ? Approach(dt, s.easeTime) : 1.0f;
  lead_ += (lead - lead_) * k;
  ppu_ += (ppu - ppu_) * k;
  started_ = true;

  Vec2 half{screen.x * 0.5f / ppu_, screen.y * 0.5f / ppu_};
  Vec2 c{subject.x + direction_ * lead_, subject.y + (s.height - 0.5f) * 2 * half.y};
  // The space around the subject stays in view whatever the lead did.
  c.x = std::clamp(c.x, subject.x - half.x + s.behind * 0.5f, subject.x + half.x - s.behind * 0.5f);
  c.y = std::clamp(c.y, subject.y + s.above - half.y, subject.y - s.below + half.y);
  return {c, ppu_};
}

}  // namespace camera
