/*
 * Hangs a wrecking ball over a floor, puts body parts beneath it and checks the delayed drop, the
 * landing and the camera shake that follows. The ball starts Kinematic with its solid polygon off
 * and only its trigger box sensing. The drop turns the polygon on, the box and the rope off and
 * the body Dynamic, and landing makes the body Static.
 */
#include <gtest/gtest.h>

#include "core/AccessSettings.h"
#include "core/Ground.h"
#include "level/HazardScene.h"
#include "level/hazards/Wrecking.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"

namespace {

/// A ball hanging 10 units over ground, its rider-sensing box below it.
struct Ball {
  audio::AudioClip thud{"thud", {}, 1.0};
  engine::GameObject* ball = nullptr;
  engine::GameObject* rope = nullptr;
  Wrecking* wrecking = nullptr;

  explicit Ball(hazardtest::HazardScene& s) {
    s.Box("Floor", {0, -1}, {40, 2})->AddComponent<Ground>();
    ball = s.w.engine.CreateObject("Wrecking");
    ball->transform().SetPosition({0, 10});
    wrecking = ball->AddComponent<Wrecking>();
    wrecking->rb = ball->AddComponent<physics::Rigidbody2D>();
    wrecking->rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
    wrecking->polygon = ball->AddComponent<physics::PolygonCollider2D>();
    // A square reaching 1 unit each way, so on a floor whose top is y = 0 the ball comes to rest
    // at y = 1.
    wrecking->polygon->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    wrecking->polygon->SetEnabled(false);
    wrecking->box = ball->AddComponent<physics::BoxCollider2D>();
    wrecking->box->SetIsTrigger(true);
    wrecking->box->SetSize({4, 8});
    // The sensing box is centred at y = 5 and covers y 1 to 9 and x -2 to 2, so parts placed at
    // height 6 are inside it.
    wrecking->box->SetOffset({0, -5});
    wrecking->MetaBall = &thud;
    rope = s.w.engine.CreateObject("Rope");
    wrecking->goRope = rope;
  }
};

TEST(Wrecking, APartUnderItDropsItThreeRealSecondsLaterAndItLandsOnce) {
  for (float cameraDistance : {30.0f, 70.0f}) {
    SCOPED_TRACE(cameraDistance);
    hazardtest::HazardScene s;
    Ball b(s);
    s.rig->SetPosition({cameraDistance, 10});
    s.MoveTo(s.leg, {0, 6});
    s.Step();
    ASSERT_TRUE(b.wrecking->t);
    s.MoveTo(s.leg, {0, 500});
    s.MoveTo(s.arm, {1, 6});
    s.Step();
    // Stopping game time shows that the delay runs on real time.
    engine::Time::SetTimeScale(0.0f);
    s.w.Run(2.9);
    EXPECT_FALSE(b.wrecking->polygon->enabled());
    s.w.Run(0.2);
    EXPECT_TRUE(b.wrecking->polygon->enabled());
    EXPECT_FALSE(b.wrecking->box->enabled());
    EXPECT_EQ(b.wrecking->rb->bodyType(), physics::RigidbodyType2D::Dynamic);
    EXPECT_FALSE(b.rope->activeSelf());

    engine::Time::SetTimeScale(1.0f);
    s.MoveTo(s.arm, {-50, 500});
    // isDroped turns true on landing, not on release, which is why it can end this loop.
    for (int i = 0; i < 150 && !b.wrecking->isDroped; ++i) s.Step();
    ASSERT_TRUE(b.wrecking->isDroped);
    EXPECT_EQ(b.wrecking->rb->bodyType(), physics::RigidbodyType2D::Static);
    EXPECT_FALSE(b.wrecking->rb->useAutoMass());
    EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&b.thud});
    EXPECT_EQ(s.rig->isShaking(), cameraDistance < 60.0f);
    s.Run(2);
    EXPECT_TRUE(s.Sounding().empty()) << "landed once";
    EXPECT_NEAR(b.ball->transform().position().y, 1.0f, 0.1f) << "resting on the floor";
  }
}

TEST(Wrecking, ADestroyedBallNeverDrops) {
  hazardtest::HazardScene s;
  Ball b(s);
  s.MoveTo(s.stomach, {0, 6});
  s.Step();
  ASSERT_TRUE(b.wrecking->t);
  s.w.engine.Destroy(b.ball);
  s.Run(4);
  // The drop would have hidden the rope, so a rope still active after 4 s shows that the countdown
  // ended with the ball.
  EXPECT_TRUE(b.rope->activeSelf());
}

/// The ball dropped on a part under it, close to the camera, and landed.
void DropAndLand(hazardtest::HazardScene& s, Ball& b) {
  s.rig->SetPosition({10, 10});
  s.MoveTo(s.leg, {0, 6});
  s.Step();
  // Leaving does not cancel the countdown. The leg is taken away at once and the ball still falls
  // 3 s after it was sensed, onto bare floor.
  s.MoveTo(s.leg, {-50, 500});
  s.w.Run(3.1);
  for (int i = 0; i < 150 && !b.wrecking->isDroped; ++i) s.Step();
  // A failed ASSERT returns from this helper only, which must therefore return void; the calling
  // test carries on.
  ASSERT_TRUE(b.wrecking->isDroped);
}

TEST(Wrecking, TheLandingShakesNothingWithScreenShakeOff) {
  hazardtest::HazardScene s;
  AccessSettings::SetScreenShake(false);
  Ball b(s);
  DropAndLand(s, b);
  EXPECT_FALSE(s.rig->isShaking());
  EXPECT_EQ(s.ShakeOffset(30), 0.0f);
}

TEST(Wrecking, SwitchingScreenShakeOffStopsAShakeUnderWay) {
  hazardtest::HazardScene s;
  Ball b(s);
  DropAndLand(s, b);
  // The shake has to be seen first, or the zero offset after switching it off would prove nothing.
  ASSERT_GT(s.ShakeOffset(3), 0.0f);
  AccessSettings::SetScreenShake(false);
  EXPECT_EQ(s.ShakeOffset(1), 0.0f);
  AccessSettings::SetScreenShake(true);
  EXPECT_FALSE(s.rig->isShaking()) << "a stopped shake does not come back";
}

}  // namespace
