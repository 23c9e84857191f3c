#pragma once

#include <optional>

#include "platform/engine/Vec2.h"
#include "platform/engine/WorldBox.h"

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
  /// Zoom range: the closest at rest, easing out at speed, in the air and
  /// for a long way ahead down to the widest.
  float maxPixelsPerUnit = 16;
  float minPixelsPerUnit = 10;
  /// The subject's height as a share of the screen's that no zoom goes under.
  float minSubjectShare = 0.125f;
  /// World units kept in view behind the subject.
  float behind = 3;
  /// Canvas pixels kept clear between what is framed and what covers the view.
  float margin = 12;
  /// Seconds to close most of the gap to a new framing.
  float easeTime = 0.35f;
  /// Seconds over which the subject's velocity is averaged.
  float velocityTime = 0.25f;
  /// The subject's speed (units a second, up or down) that the view eases
  /// out for as if it were a long way ahead: a jump, a fall.
  float airSpeed = 6;
};

/// What there is to frame in one frame: the followed point, the subject's
/// extent and the road under and ahead of it (both optional, world units),
/// and the screen with the pixels covered at its top and bottom.
struct FramingInput {
  engine::Vec2 subject;
  std::optional<engine::WorldBox> body;
  std::optional<engine::WorldBox> road;
  engine::Vec2 screen{540, 960};
  float topInset = 0;
  float bottomInset = 0;
  std::optional<ViewBounds> bounds;
};

/// Where the view looks and how closely: the centre and the scale.
struct Framing {
  engine::Vec2 center;
  float pixelsPerUnit = 16;
};

/// Frames a subject for play in the band of the screen nothing covers: the
/// subject, the space behind it and `leadSeconds` of its way ahead (with
/// the road under that way) fitted between the covers, zooming out at speed
/// and in the air and back in at rest, every change eased. The subject
/// itself always stays in the band and never shrinks under its share of
/// the screen. Works only from what it is given, so it cannot change what
/// it watches.
class CameraFraming {
 public:
  /// The view for this frame; `dt` is the frame's seconds (0 while the game
  /// is paused: nothing moves).
  Framing Update(float dt, const FramingInput& in, const FramingSettings& s);
  /// Forgets the subject's motion: the next update starts still, framed at once.
  void Reset() { started_ = hadBody_ = false; }
  /// The subject's averaged velocity.
  engine::Vec2 velocity() const { return velocity_; }

 private:
  void Track(float dt, engine::Vec2 subject, const FramingSettings& s, bool& snap);
  /// Eases the zoom and the view's offset from the subject towards what
  /// fits the wanted box in the clear band (at once when `snap`).
  void Ease(float dt, bool snap, const FramingInput& in, const engine::WorldBox& body,
            const FramingSettings& s);
  /// The eased view, held so the subject keeps its share, stays in the
  /// band and the view in the bounds.
  Framing Hold(const FramingInput& in, const engine::WorldBox& body,
               const FramingSettings& s) const;
  /// What should be in view at the current velocity.
  engine::WorldBox Wanted(const FramingInput& in, const engine::WorldBox& body,
                          const FramingSettings& s) const;

  bool started_ = false;
  bool hadBody_ = false;
  engine::Vec2 last_;
  engine::Vec2 velocity_;
  engine::Vec2 offset_;
  float ppu_ = 16;
  float direction_ = 1;
};

}  // namespace camera
