/*
 * Follows a drone from its patrol between two posts, through being armed by a touch, to the blast
 * that takes the rider's head off. Its flight runs on scaled time and its fuse on real time, so
 * the tests let the flight finish first and then freeze the time scale while the fuse burns. Flyer
 * builds the drone with a trigger, a kinematic body and the parts the blast uses.
 */
#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/hazards/Drone.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The drone points at the clip held here, so the helper has to outlive the steps that play it.
struct Flyer {
  audio::AudioClip buzz{"buzz", {}, 0.5};
  engine::GameObject* root = nullptr;
  Drone* drone = nullptr;

  explicit Flyer(hazardtest::HazardScene& s, bool isStatic = false) {
    root = s.Trigger("Drone", {0, 0}, {2, 2});
    drone = root->AddComponent<Drone>();
    drone->rb = root->AddComponent<physics::Rigidbody2D>();
    drone->rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
    drone->IsStaticBomb = isStatic;
    drone->StartPost = {0, 0};
    drone->EndPost = {10, 4};
    drone->sfxMoveTarget = &buzz;
    drone->spriteRenderer = root->CreateChild("Picture")->AddComponent<render::SpriteRenderer>();
    drone->par = root->CreateChild("Blast")->AddComponent<render::ParticleSystem>();
  }
};

TEST(Drone, PatrolsBetweenItsPostsUnlessItIsAStaticBomb) {
  hazardtest::HazardScene s;
  Flyer patrol(s), still(s, true);
  // The static drone is put away from both posts, so any patrol movement would change its
  // position.
  still.root->transform().SetPosition({-20, -20});
  // One leg takes a second, so half a second gives the midpoint (5, 2). At 1.5 s the drone is at x
  // = 5 again, and only isMove2End tells that it is returning.
  s.Run(0.5);
  EXPECT_NEAR(patrol.root->transform().position().x, 5.0f, 0.25f);
  EXPECT_NEAR(patrol.root->transform().position().y, 2.0f, 0.1f);
  s.Run(1.0);
  EXPECT_NEAR(patrol.root->transform().position().x, 5.0f, 0.5f) << "on its way back";
  EXPECT_FALSE(patrol.drone->isMove2End);
  EXPECT_EQ(still.root->transform().position(), (engine::Vec2{-20, -20}));
}

TEST(Drone, AnyPartArmsItThenItHomesOnTheHeadAndBlowsItOffTwoRealSecondsLater) {
  hazardtest::HazardScene s;
  Flyer f(s);
  s.MoveTo(s.head, {30, 10});
  s.MoveTo(s.arm, {0, 0});  // the arm touches; the head is the target
  s.Step();
  ASSERT_TRUE(f.drone->tExplodes);
  EXPECT_EQ(f.drone->Target.get(), s.head);
  EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&f.buzz});
  s.MoveTo(s.arm, {0, 500});
  s.Step();
  // The drone has already left for the head, so the leg is placed at its current x to give it a
  // second touch.
  s.MoveTo(s.leg, {f.root->transform().position().x, 0});
  s.Step();
  EXPECT_EQ(s.Sounding().size(), 1u) << "armed once";

  s.Run(1.0);  // one scaled second to reach the head, then it rides along
  EXPECT_EQ(f.root->transform().position(), s.head->transform().position());
  engine::Time::SetTimeScale(0.0f);  // paused: the fuse burns on real time
  // Nearly two seconds have passed since the touch by the end of this run; the next 0.2 s take the
  // fuse past its end.
  s.w.Run(0.9);
  EXPECT_FALSE(s.rider->IsDie());
  s.w.Run(0.2);
  EXPECT_TRUE(s.head->GetComponent<RockHead>()->IsBreaked);
  EXPECT_TRUE(s.rider->IsDie());
  EXPECT_EQ(s.Body(s.head)->velocity(), (engine::Vec2{10, 10}));  // (F/100, F/100), mass 1
  EXPECT_FALSE(f.drone->spriteRenderer->enabled());
  EXPECT_TRUE(f.drone->par->isPlaying());
  EXPECT_GE(s.Vibrations(), 1);
}

TEST(Drone, AFuseOutlivedByTheHeadOrTheDroneDoesNothing) {
  for (bool dropHead : {true, false}) {
    SCOPED_TRACE(dropHead ? "head gone" : "drone gone");
    hazardtest::HazardScene s;
    Flyer f(s);
    s.MoveTo(s.leg, {0, 0});
    s.Step();
    ASSERT_TRUE(f.drone->tExplodes);
    s.w.engine.Destroy(dropHead ? s.head : f.root);
    // Three seconds outlast the two-second fuse, so a blast still pending would have shown by now.
    s.Run(3);
    EXPECT_FALSE(s.rider->IsDie());
    EXPECT_EQ(s.Vibrations(), 0);
  }
}

}  // namespace
