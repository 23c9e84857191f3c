/*
 * Drives a subject across a portrait screen in fixed 1/60 s frames and checks the centre and zoom
 * that the framing picks. The framing keeps its velocity between updates, so the order of drives
 * within a test matters, and the subject's position carries over from one drive to the next. The
 * last test checks separately how level bounds limit a view.
 */
#include <gtest/gtest.h>

#include "platform/camera/CameraFraming.h"

namespace {

using camera::CameraFraming;
using camera::Framing;
using camera::FramingSettings;
using camera::ViewBounds;
using engine::Vec2;

constexpr Vec2 kScreen{540, 960};
constexpr float kDt = 1.0f / 60.0f;

FramingSettings Play() {
  FramingSettings s;
  // A little more than the two seconds of track that the first test demands.
  s.leadSeconds = 2.2f;
  return s;
}

/// Drives a subject at `velocity` from `start` for `seconds`; returns the last framing.
Framing Drive(CameraFraming& f, Vec2& at, Vec2 velocity, float seconds,
              const FramingSettings& s = Play()) {
  Framing out;
  // Adding 0.5 rounds to the nearest frame count, so a drive of kDt runs one frame even if the
  // division comes out just under 1.
  for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
    at += velocity * kDt;
    out = f.Update(kDt, at, kScreen, s);
  }
  return out;
}

// World distance from the subject to the screen edge on the given side. At 9 pixels per unit half
// the width is 30, so a centre at 40 and a subject at 20 leave 50 to the right.
float Ahead(const Framing& v, Vec2 subject, float direction) {
  float half = kScreen.x * 0.5f / v.pixelsPerUnit;
  return direction > 0 ? v.center.x + half - subject.x : subject.x - (v.center.x - half);
}

TEST(CameraFraming, ShowsTwoSecondsOfTrackAheadAtCruisingSpeedEitherWay) {
  for (float direction : {1.0f, -1.0f}) {
    CameraFraming f;
    Vec2 at{0, 40};
    Framing v = Drive(f, at, {40 * direction, 0}, 4);
    EXPECT_GE(Ahead(v, at, direction), 2 * 40.0f) << "direction " << direction;
    EXPECT_LT(v.pixelsPerUnit, Play().maxPixelsPerUnit);
    // The rider itself keeps the space behind it.
    EXPECT_GE(Ahead(v, at, -direction), Play().behind * 0.5f);
  }
}

TEST(CameraFraming, EasesBackWhenTheSubjectStops) {
  CameraFraming f;
  Vec2 at{0, 40};
  Framing moving = Drive(f, at, {40, 0}, 4);
  Framing justStopped = Drive(f, at, {0, 0}, 0.1f);
  EXPECT_GT(justStopped.center.x - at.x, 0.5f * (moving.center.x - at.x));  // no snap back
  Framing rested = Drive(f, at, {0, 0}, 5);
  EXPECT_NEAR(rested.center.x, at.x, 0.5f);
  EXPECT_NEAR(rested.pixelsPerUnit, Play().maxPixelsPerUnit, 0.05f);
}

TEST(CameraFraming, KeepsTheSubjectAndItsMarginsInViewWhileItFliesUp) {
  CameraFraming f;
  FramingSettings s = Play();
  Vec2 at{0, 40};
  Drive(f, at, {30, 0}, 2);
  // Single-frame drives let the margins be checked on every frame of the climb, not just the last.
  for (int i = 0; i < 60; ++i) {
    Framing v = Drive(f, at, {30, 60}, kDt);
    float half = kScreen.y * 0.5f / v.pixelsPerUnit;
    EXPECT_LE(at.y + s.above, v.center.y + half + 1e-3f);
    EXPECT_GE(at.y - s.below, v.center.y - half - 1e-3f);
  }
}

TEST(CameraFraming, StartsStillAfterARespawnOrWhilePaused) {
  CameraFraming f;
  Vec2 at{0, 40};
  Drive(f, at, {40, 0}, 3);
  Framing paused = f.Update(0, at, kScreen, Play());
  EXPECT_GT(f.velocity().x, 30);  // a paused frame changes nothing
  Framing again = f.Update(0, at, kScreen, Play());
  EXPECT_EQ(again.center, paused.center);
  // The subject was at about x = 120. Taken as motion, a jump to 5 in one frame would be some 6900
  // units per second, so the framing starts afresh instead.
  Framing respawned = f.Update(kDt, {5, 40}, kScreen, Play());
  EXPECT_EQ(f.velocity(), (Vec2{}));
  EXPECT_EQ(respawned.pixelsPerUnit, Play().maxPixelsPerUnit);
  EXPECT_NEAR(respawned.center.x, 5, 1e-4f);
}

TEST(ViewBounds, ContainsTheViewAndCentresOneWiderThanTheBounds) {
  struct Case {
    Vec2 center, half, expected;
  } cases[] = {
      {{50, 60}, {10, 20}, {50, 60}},    // inside: unchanged
      {{2, 60}, {10, 20}, {10, 60}},     // past the left end
      {{99, 60}, {10, 20}, {90, 60}},    // past the right end
      {{50, 5}, {10, 20}, {50, 20}},     // below the bottom
      {{50, 60}, {80, 20}, {50, 60}},    // wider than the level: centred
      {{10, 500}, {80, 20}, {50, 500}},  // the sky above is open
  };
  ViewBounds b{0, 100, 0};
  for (const Case& c : cases) EXPECT_EQ(b.Contain(c.center, c.half), c.expected);
  ViewBounds low{0, 100, 0, 30};
  // The view is 40 high and the bounds 30, so both edges cannot be kept: the top asks for a centre
  // at 10, the bottom for 20.
  EXPECT_EQ(low.Contain({50, 60}, {10, 20}), (Vec2{50, 20}));  // the bottom wins
}

}  // namespace
