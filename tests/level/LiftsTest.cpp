/*
 * Covers a shuttle moving between two stops, a pulley and a lift that start an animation on touch,
 * and a board that knocks on the ground. The shuttle is checked by exact distances per step. For
 * the animated ones the state's running time reveals a restart, and for the board the number of
 * sounding voices reveals a stacked knock.
 */
#include <gtest/gtest.h>

#include "core/Ground.h"
#include "level/LevelGame.h"
#include "level/LevelScene.h"
#include "level/mechanisms/Pulley.h"
#include "level/mechanisms/SeeSaw.h"
#include "level/movers/Elevetor.h"
#include "level/movers/ElevetorFixed.h"
#include "platform/engine/Time.h"

namespace {

TEST(ElevetorFixed, ShuttlesAtItsSpeedAndTurnsWithinOneStepOfEachStop) {
  leveltest::LevelScene s;
  physics::Rigidbody2D* rb = nullptr;
  engine::GameObject* platform = s.Box("Shuttle", {0, 0}, {6, 1}, &rb);
  rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
  auto* lift = platform->AddComponent<ElevetorFixed>();
  lift->startPos = &s.w.engine.CreateObject("Start")->transform();
  lift->endPos = &s.w.engine.CreateObject("End")->transform();
  lift->endPos->SetPosition({30, 0});
  lift->rb = rb;

  s.Run(1.0);  // 20 units per second of game time
  EXPECT_NEAR(rb->position().x, 20.0f, 0.01f);
  EXPECT_FALSE(lift->isMoveEnd);
  s.Run(0.5);  // at the stop on this step; the turn comes on the next
  EXPECT_NEAR(rb->position().x, 30.0f, 0.01f);
  // A step moves 20 * 0.02 = 0.4 units. This one only flips the direction at 30; the next moves
  // back to 29.6.
  s.Step();
  EXPECT_TRUE(lift->isMoveEnd);
  s.Step();
  EXPECT_NEAR(rb->position().x, 29.6f, 0.01f);

  engine::Time::SetTimeScale(0.5f);  // half speed in real time, same in game time
  // 2 s of frames at half scale are 1 s of game time, hence 20 units back from 29.6.
  s.Run(2.0);
  EXPECT_NEAR(rb->position().x, 29.6f - 20.0f, 0.01f);
}

TEST(Pulley, AnyTouchStartsItsStateOnce) {
  leveltest::LevelScene s;
  engine::GameObject* zone = s.Trigger("PulleyZone", {0, 0}, {4, 4});
  engine::GameObject* weight = s.w.engine.CreateObject("Weight");
  auto* pulley = zone->AddComponent<Pulley>();
  pulley->anim = s.Animated(*weight, "Lower");
  pulley->StateName = "Lower";

  s.Falling("Crate", {0, 1});
  s.Run(0.5);
  // `isMoveAble` means still armed: it turns false once the pulley has been set off.
  ASSERT_FALSE(pulley->isMoveAble);
  EXPECT_TRUE(pulley->anim->enabled());
  float startedAt = pulley->anim->stateTime();
  s.Falling("Crate2", {1, 1});
  s.Run(0.5);
  // A second touch does not restart the state.
  EXPECT_NEAR(pulley->anim->stateTime(), startedAt + 0.5f, 0.03f);
}

}  // namespace

namespace {

TEST(Elevetor, TheWheelStartsTheRideAndItsSoundOnceAndNothingElseDoes) {
  leveltest::LevelGame s;
  audio::AudioClip hum{"hum", {}, 1.0};
  engine::GameObject* platform = s.Box("Lift", {0, 0}, {6, 1});
  auto* lift = platform->AddComponent<Elevetor>();
  lift->animator = s.Animated(*platform, "Ride");
  lift->audioSource = platform->AddComponent<audio::AudioSource>();
  lift->audioSource->SetClip(&hum);
  lift->audioSource->SetLoop(true);
  s.Falling("Crate", {-2, 1.05f});
  s.Run(0.3);
  EXPECT_FALSE(lift->isActive);
  s.FallingWheel({2, 1.05f});
  s.Run(0.3);
  ASSERT_TRUE(lift->isActive);
  EXPECT_TRUE(lift->animator->enabled());
  EXPECT_TRUE(lift->audioSource->isPlaying());
  float riding = lift->animator->stateTime();
  s.FallingWheel({0, 3});
  s.Run(1.0);
  // The second wheel lands during this run; a restart would have set the time back. The state's
  // time keeps counting beyond the 1 s length of its clip.
  EXPECT_NEAR(lift->animator->stateTime(), riding + 1.0f, 0.03f);
}

TEST(SeeSaw, KnocksOnTheGroundWithoutStackingTheSoundAndNotOnAnythingElse) {
  leveltest::LevelGame s;
  audio::AudioClip knock{"knock", {}, 3.0};
  engine::GameObject* ground = s.Box("Floor", {0, 0}, {20, 1});
  ground->AddComponent<Ground>();
  // Its top is at 1.5 and it is wider than the board, so the first board comes down on it and not
  // on the floor.
  s.Box("Crate", {6, 1}, {2, 1});
  auto add = [&](engine::Vec2 at) {
    engine::GameObject* board = s.Falling("Board", at);
    // Makes one drop hit the floor several times. The 3 s clip outlasts the 2.5 s run, so the
    // first knock is still sounding at each later hit and a second voice would raise the count.
    board->GetComponent<physics::Collider2D>()->SetBounciness(0.8f);
    board->AddComponent<SeeSaw>()->clip = &knock;
  };
  add({6, 3});
  s.Run(1.5);
  EXPECT_EQ(s.Sounding(knock), 0);  // a plain crate is not ground
  add({-4, 3});
  s.Run(2.5);  // bounces several times on the ground
  EXPECT_EQ(s.Sounding(knock), 1);
}

}  // namespace
