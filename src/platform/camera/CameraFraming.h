#pragma once

#include "platform/engine/Vec2.h"

namespace camera {

/// A world rectangle the view must stay inside. The sky has no top, so by
/// default neither has the rectangle.
struct ViewBounds {
  float left = 0, right = 0, bottom = 0;
  float top = 1e9f;

  /// `center` moved so a view of half-size `half` stays inside; a view
  /// wider than the bounds is centred on them, and the bottom wins over the top.
  engine::Vec2 Contain(engine::Vec2 center, engine::Vec2 half) const;
};

/// How the camera frames a moving subject on a portrait screen.
struct FramingSettings {
  /// Seconds of travel shown ahead of the subject; 0 turns framing off.
  float leadSeconds = 0;
  /// Zoom range: the closest when still, zooming out at speed down to the widest.
  float maxPixelsPerUnit = 9;
  float minPixelsPerUnit = 5.5f;
  /// World units kept in view behind the subject, above and below it.
  float behind = 9;
  float above = 12;
  float below = 8;
  /// Where the subject sits from the top of the view when the ground allows (0..1).
  float height = 0.6f;
  /// Seconds to close most of the gap to a new lead or zoom.
  float easeTime = 0.6f;
  /// Seconds over which the subject's velocity is averaged.
  float velocityTime = 0.25f;
};

/// Where the view looks and how closely: the centre and the scale.
struct Framing {
  engine::Vec2 center;
  float pixelsPerUnit = 9;
};

/// Frames a subject for play: leads in its direction of travel so that
/// `leadSeconds` of the way ahead are on screen (zooming out as it speeds
/// up), eases back when it stops and always keeps the space around it in
/// view. Works only from the positions it is given, so it cannot change what
/// it watches.
class CameraFraming {
 public:
  /// The view for this frame: `subject` is where the subject is, `dt` the
  /// frame's seconds (0 while the game is paused: nothing moves), `screen`
  /// the canvas size in pixels.
  Framing Update(float dt, engine::Vec2 subject, engine::Vec2 screen, const FramingSettings& s);
  /// Forgets the subject's motion: the next update starts still, framed at once.
  void Reset() { started_ = false; }
  /// The subject's averaged velocity.
  engine::Vec2 velocity() const { return velocity_; }

 private:
  /// The lead and zoom wanted at the current velocity.
  void Aim(const FramingSettings& s, engine::Vec2 screen, float& lead, float& ppu) const;

  bool started_ = false;
  engine::Vec2 last_;
  engine::Vec2 velocity_;
  float lead_ = 0;
  float ppu_ = 9;
  float direction_ = 1;
};

}  // namespace camera
