/*
 * Moves the rider and loose body parts through tutorial zones and checks the hand hints shown and
 * the bridge segment dropped. The hint tests compare the full list of calls a fake overlay has
 * written down, so order and repeats count. The bridge tests follow the segment's body type from
 * Kinematic (held up) through Dynamic (falling) to Static (landed).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Ground.h"
#include "level/HazardScene.h"
#include "level/base/TutorialHands.h"
#include "level/tutorials/BridgeSwitchTutorial.h"
#include "level/tutorials/BridgeTutorial.h"
#include "level/tutorials/ShowHandTutorial.h"

namespace {

/// Stands in for the overlay: writes down every call.
struct FakeHands : engine::ComponentOf<FakeHands>, TutorialHands {
  // Attaching in Awake means hints reach this recorder only once a test has created it, which lets
  // a test run a zone with no overlay first.
  void Awake() override { Attach(this); }
  void ShowRightHand() override { calls.push_back("ShowRight"); }
  void ShowLeftHand() override { calls.push_back("ShowLeft"); }
  void ShowJumpHand() override { calls.push_back("ShowJump"); }
  void HideRightHand() override { calls.push_back("HideRight"); }
  void HideLeftHand() override { calls.push_back("HideLeft"); }
  void HideJumpHand() override { calls.push_back("HideJump"); }
  std::vector<std::string> calls;
};

TEST(ShowHandTutorial, TheRiderInsideShowsTheZonesHintsAndLeavingHidesThem) {
  hazardtest::HazardScene s;
  FakeHands& hands = *s.w.engine.CreateObject("Overlay")->AddComponent<FakeHands>();
  engine::GameObject* zone = s.Trigger("Zone", {0, 0}, {10, 10});
  auto* hint = zone->AddComponent<ShowHandTutorial>();
  hint->IsRight = hint->IsJump = true;
  s.MoveTo(s.head, {0, 0});  // a loose part is not the rider
  s.Run(0.1);
  // The head both enters and leaves before the list is checked, so neither a show nor a hide may
  // come from it.
  s.MoveTo(s.head, {0, 500});
  s.Run(0.1);
  EXPECT_TRUE(hands.calls.empty());
  s.MoveTo(s.bike, {0, 0});
  s.Run(0.1);
  EXPECT_EQ(hands.calls, (std::vector<std::string>{"ShowRight", "ShowJump"}));
  s.MoveTo(s.bike, {0, 500});
  s.Run(0.1);
  EXPECT_EQ(hands.calls,
            (std::vector<std::string>{"ShowRight", "ShowJump", "HideRight", "HideJump"}));
  EXPECT_TRUE(zone->activeSelf());
}

TEST(ShowHandTutorial, AZoneThatHidesOnExitFiresOnceAndNothingBreaksWithoutAnOverlay) {
  hazardtest::HazardScene s;
  engine::GameObject* zone = s.Trigger("Zone", {0, 0}, {10, 10});
  auto* hint = zone->AddComponent<ShowHandTutorial>();
  hint->IsLeft = hint->IsHideWhenExit = true;
  s.MoveTo(s.bike, {0, 0});
  s.Run(0.1);  // no overlay attached: the calls go nowhere
  FakeHands& hands = *s.w.engine.CreateObject("Overlay")->AddComponent<FakeHands>();
  s.MoveTo(s.bike, {0, 500});
  s.Run(0.1);
  // The zone was entered before the overlay existed, so that show was lost and the hide is the
  // only call recorded.
  EXPECT_EQ(hands.calls, std::vector<std::string>{"HideLeft"});
  EXPECT_FALSE(zone->activeSelf());
  // The zone switched itself off on the way out, so coming back must leave the list at one call.
  s.MoveTo(s.bike, {0, 0});
  s.Run(0.1);
  EXPECT_EQ(hands.calls.size(), 1u);
}

/// A bridge segment held up over the ground, and its trigger further back.
struct TutorialBridge {
  // The floor's top lies at y = 0 and the segment, 1 tall and centred at 6, has its underside at
  // 5.5. Kinematic keeps it there against gravity until the zone at x = -20 is entered. The
  // segment and the switch share one body.
  explicit TutorialBridge(hazardtest::HazardScene& s) {
    s.Box("Floor", {0, -1}, {200, 2})->AddComponent<Ground>();
    segment = s.Box("Segment", {0, 6}, {8, 1}, &rb);
    rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
    segment->AddComponent<BridgeTutorial>()->rb = rb;
    zone = s.Trigger("Switch", {-20, 2}, {4, 4});
    auto* sw = zone->AddComponent<BridgeSwitchTutorial>();
    sw->rb = rb;
    sw->clip = &crack;
  }
  // The switch keeps the address of this clip, and the tests look for that same address among the
  // sounding clips, so the struct has to stay in place while its scene runs.
  audio::AudioClip crack{"crack", {}, 1.0};
  physics::Rigidbody2D* rb = nullptr;
  engine::GameObject* segment = nullptr;
  engine::GameObject* zone = nullptr;
};

TEST(BridgeTutorial, TheRiderDropsTheSegmentWhichLandsOnceAndBecomesTrack) {
  // The two distances lie on either side of the shake's reach; 60 itself already counts as too
  // far.
  for (float cameraDistance : {20.0f, 60.0f}) {
    SCOPED_TRACE(cameraDistance);
    hazardtest::HazardScene s;
    TutorialBridge b(s);
    s.rig->SetPosition({cameraDistance, 0});
    s.MoveTo(s.leg, {-20, 2});
    s.Run(0.2);
    EXPECT_EQ(b.rb->bodyType(), physics::RigidbodyType2D::Kinematic);
    s.MoveTo(s.bike, {-20, 2});
    s.Step();
    EXPECT_EQ(b.rb->bodyType(), physics::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(b.zone->activeSelf());
    EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&b.crack});
    // The limit of 150 steps keeps a segment that never lands from hanging the test; the assertion
    // after the loop then reports it.
    int steps = 0;
    while (b.rb->bodyType() != physics::RigidbodyType2D::Static && ++steps < 150) s.Step();
    ASSERT_EQ(b.rb->bodyType(), physics::RigidbodyType2D::Static);
    EXPECT_EQ(s.rig->isShaking(), cameraDistance < 60.0f);
    EXPECT_NEAR(b.rb->mass(), 0.1f, 1e-4f);
    float landed = b.segment->transform().position().y;
    s.Run(1.0);
    // Compared exactly, not nearly: a static body must not sink or bounce at all once it has
    // landed.
    EXPECT_EQ(b.segment->transform().position().y, landed);
  }
}

TEST(BridgeTutorial, ARiderRushingIntoTheFallingSegmentDoesNotCarryItOffItsGap) {
  hazardtest::HazardScene s;
  TutorialBridge b(s);
  physics::Rigidbody2D* rider = nullptr;
  // The box spans y 4 to 6 and its right side is at x = -8, 4 units short of the segment. At 30
  // units a second it arrives after about 0.13 s, while the segment is still falling. No gravity
  // keeps it level, and its mass gives the push weight.
  s.Box("Rusher", {-9, 5}, {2, 2}, &rider);
  rider->SetGravityScale(0.0f);
  rider->SetMass(50.0f);
  s.MoveTo(s.bike, {-20, 2});
  s.Step();
  rider->SetVelocity({30.0f, 0.0f});
  int steps = 0;
  while (b.rb->bodyType() != physics::RigidbodyType2D::Static && ++steps < 150) s.Step();
  ASSERT_EQ(b.rb->bodyType(), physics::RigidbodyType2D::Static);
  // Within what one step's push moves it before it is put back.
  EXPECT_NEAR(b.segment->transform().position().x, 0.0f, 0.1f);
}

TEST(BridgeSwitchTutorial, GoingAwayStopsItsSound) {
  hazardtest::HazardScene s;
  TutorialBridge b(s);
  s.MoveTo(s.bike, {-20, 2});
  s.Step();
  ASSERT_FALSE(s.Sounding().empty());
  s.w.engine.Destroy(b.zone);
  s.Step();
  EXPECT_TRUE(s.Sounding().empty());
}

}  // namespace
