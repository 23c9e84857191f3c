/*
 * Drives a rider-sized subject through the camera framing one 60 Hz frame at a time and checks
 * where it lands on a 540 by 960 screen. Drive moves the subject and feeds the framing, Row turns
 * world heights into screen rows, and ExpectSubjectClear holds the result against the covered
 * strips at top and bottom. CameraFraming keeps its speed and easing between updates, so each test
 * starts with its own and later drives build on earlier ones. The last test checks ViewBounds on
 * its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/camera/CameraFraming.h"

namespace {

using camera::CameraFraming;
using camera::Framing;
using camera::FramingInput;
using camera::FramingSettings;
using camera::ViewBounds;
using engine::Vec2;
using engine::WorldBox;

constexpr Vec2 kScreen{540, 960};
constexpr float kDt = 1.0f / 60.0f;
// A rider's size: 5 units long, 9 tall, followed from its middle.
constexpr Vec2 kHalfBody{2.5f, 4.5f};
// The level overlay: buttons along the top, controls and a banner below.
constexpr float kTop = 100, kBottom = 290;

FramingSettings Play() {
  FramingSettings s;
  // The cruising test relies on this value: at 14 units a second it asks for 28 units of view
  // ahead.
  s.leadSeconds = 2.0f;
  return s;
}

FramingInput At(Vec2 subject, std::optional<WorldBox> road = std::nullopt) {
  FramingInput in;
  in.subject = subject;
  in.body = WorldBox{subject - kHalfBody, subject + kHalfBody};
  in.road = road;
  in.screen = kScreen;
  in.topInset = kTop;
  in.bottomInset = kBottom;
  return in;
}

/// Drives the subject at `velocity` for `seconds`, the road (if any) held at
/// `roadBelow` units under it; returns the last framing.
Framing Drive(CameraFraming& f, Vec2& at, Vec2 velocity, float seconds,
              std::optional<float> roadBelow = std::nullopt) {
  Framing out;
  // Adding 0.5 rounds to the nearest frame, so 0.05 s gives 3 updates and a duration of kDt gives
  // one, even if the division falls just short of a whole number.
  for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
    at += velocity * kDt;
    std::optional<WorldBox> road;
    // The road is a strip 0.5 thick whose top lies roadBelow under the subject's middle, reaching
    // two seconds of travel ahead.
    if (roadBelow)
      road = WorldBox{{at.x, at.y - *roadBelow - 0.5f}, {at.x + velocity.x * 2, at.y - *roadBelow}};
    out = f.Update(kDt, At(at, road), Play());
  }
  return out;
}

// Canvas row of world height `y` (y down).
float Row(const Framing& v, float y) {
  // Rows grow downwards while world y grows upwards, hence center minus y. The view's centre falls
  // on row 480.
  return (v.center.y - y) * v.pixelsPerUnit + kScreen.y * 0.5f;
}

void ExpectSubjectClear(const Framing& v, Vec2 at, const std::string& when) {
  // The free band runs from row 100 to row 670, which is 960 less the 290 covered at the bottom.
  EXPECT_GE(Row(v, at.y + kHalfBody.y), kTop) << when;
  EXPECT_LE(Row(v, at.y - kHalfBody.y), kScreen.y - kBottom) << when;
  EXPECT_GE(2 * kHalfBody.y * v.pixelsPerUnit, Play().minSubjectShare * kScreen.y - 1e-3f) << when;
}

TEST(CameraFraming, ShowsTwoSecondsOfTravelAheadEitherWay) {
  for (float direction : {1.0f, -1.0f}) {
    CameraFraming f;
    Vec2 at{0, 40};
    Framing v = Drive(f, at, {14 * direction, 0}, 4);
    // Half the screen is 270 pixels; dividing by the zoom gives the half width in world units.
    float half = kScreen.x * 0.5f / v.pixelsPerUnit;
    float ahead = direction > 0 ? v.center.x + half - at.x : at.x - (v.center.x - half);
    EXPECT_GE(ahead, 2 * 14.0f) << "direction " << direction;
    EXPECT_LT(v.pixelsPerUnit, Play().maxPixelsPerUnit) << "eased out for the way ahead";
    ExpectSubjectClear(v, at, "cruising");
  }
}

TEST(CameraFraming, EasesBackInWhenTheSubjectStops) {
  CameraFraming f;
  Vec2 at{0, 40};
  Framing moving = Drive(f, at, {14, 0}, 4);
  Framing justStopped = Drive(f, at, {0, 0}, 0.05f);
  // Only three frames have passed since the stop, so more than half of the lead must still be
  // there.
  EXPECT_GT(justStopped.center.x - at.x, 0.5f * (moving.center.x - at.x)) << "no cut back";
  EXPECT_LT(justStopped.pixelsPerUnit, Play().maxPixelsPerUnit);
  Framing rested = Drive(f, at, {0, 0}, 5);
  EXPECT_NEAR(rested.pixelsPerUnit, Play().maxPixelsPerUnit, 0.05f);
  ExpectSubjectClear(rested, at, "at rest");
}

TEST(CameraFraming, KeepsTheSubjectBetweenTheCoversAndLargeInJumpsAndFalls) {
  CameraFraming f;
  Vec2 at{0, 40};
  Drive(f, at, {12, 0}, 2, 0.0f);
  float previous = 0;
  for (Vec2 velocity : {Vec2{12, 30}, Vec2{12, -30}, Vec2{12, -60}}) {
    for (int i = 0; i < 40; ++i) {
      Framing v = Drive(f, at, velocity, kDt);
      ExpectSubjectClear(v, at, "in the air");
      // On the first frame of each leg, previous holds nothing from that leg (at the very start it
      // is 0), so comparison begins with the second.
      if (i > 0) {
        EXPECT_LT(std::fabs(v.pixelsPerUnit - previous), 0.5f) << "the zoom is eased";
      }
      previous = v.pixelsPerUnit;
    }
  }
}

TEST(CameraFraming, BringsADropAheadAboveTheControls) {
  CameraFraming f;
  Vec2 at{0, 40};
  Framing v = Drive(f, at, {10, 0}, 3, 14.0f);
  // 14 down to the road's top plus its 0.5 thickness: the whole strip must show above the
  // controls.
  EXPECT_LE(Row(v, at.y - 14.5f), kScreen.y - kBottom);
  ExpectSubjectClear(v, at, "over the drop");
}

TEST(CameraFraming, StartsStillAfterARespawnOrWhilePaused) {
  CameraFraming f;
  Vec2 at{0, 40};
  Drive(f, at, {14, 0}, 3);
  Framing paused = f.Update(0, At(at), Play());
  EXPECT_GT(f.velocity().x, 10);  // a paused frame changes nothing
  Framing again = f.Update(0, At(at), Play());
  EXPECT_EQ(again.center, paused.center);
  // The subject was near x = 42, so this is a leap of some 37 units in one frame. It counts as a
  // respawn: speed is cleared and the zoom goes straight to its closest instead of easing.
  Framing respawned = f.Update(kDt, At({5, 40}), Play());
  EXPECT_EQ(f.velocity(), (Vec2{}));
  EXPECT_EQ(respawned.pixelsPerUnit, Play().maxPixelsPerUnit);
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
  // The view is 40 high but the bounds only 30. Resting on the bottom puts the centre at 20 and
  // lets the view stick out above.
  EXPECT_EQ(low.Contain({50, 60}, {10, 20}), (Vec2{50, 20}));  // the bottom wins
}

}  // namespace
