/*
 * Places the rider's parts in small scenes, lets simulated time pass, and reads the effect of
 * kicks, barriers, pipes, tunnels, platforms and scenery from fields, transforms and body
 * velocities. Time advances only through Step and Run, so a position set with MoveTo takes effect
 * in the steps that follow it. Objects that act on the rider's drive or on the jump button use
 * DriveScene, which wires both up before the object under test is added. Timed behaviour is
 * checked shortly before and shortly after the moment it is due.
 */
#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/LevelGame.h"
#include "level/hazards/Kick.h"
#include "level/mechanisms/Barrier.h"
#include "level/movers/Pipeline.h"
#include "level/movers/Shifting.h"
#include "level/movers/tunelControl.h"
#include "level/scenery/T.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "rider/CheckIsGround.h"
#include "ui/ButtonBase.h"
#include "ui/Control.h"

namespace {

TEST(Kick, KnocksTheRiderAlongItsDirectionOnlyWhileItsWindowIsOpen) {
  hazardtest::HazardScene s;
  engine::GameObject* block = s.Box("Block", {0, 0}, {2, 2});
  auto* kick = block->AddComponent<Kick>();
  kick->explosionForce = 10.0f;
  // Puts the marker body on the block for one step and keeps the velocity that step left it with.
  // The body is then parked at y 50 and stepped once more, so the contact ends and the next call
  // makes a fresh one.
  auto hit = [&] {
    s.MoveTo(s.bike, {0, 1.4f});
    s.Step();
    engine::Vec2 v = s.Body(s.bike)->velocity();
    s.MoveTo(s.bike, {0, 50});
    s.Step();
    return v;
  };
  EXPECT_NEAR(hit().x, 0.0f, 0.01f);
  kick->ActiveKick();
  engine::Vec2 v = hit();
  EXPECT_GT(v.x, 5.0f);  // right and down by default
  EXPECT_LT(v.y, -5.0f);
  kick->DeActiveKick();
  EXPECT_NEAR(hit().x, 0.0f, 0.01f);
}

TEST(Kick, StartsItsAnimationAfterItsRealTimeDelay) {
  hazardtest::HazardScene s;
  engine::GameObject* block = s.w.engine.CreateObject("Block");
  auto* kick = block->AddComponent<Kick>();
  kick->animator = s.Animated(*block, "Kick");
  kick->DelayTime = 1.0f;
  // With scaled time stopped, only real time can use up the delay: 0.9 s falls short of DelayTime
  // 1, and 0.9 + 0.2 = 1.1 s passes it.
  engine::Time::SetTimeScale(0.0f);
  s.w.Run(0.9);
  EXPECT_EQ(kick->animator->currentState(), "");
  s.w.Run(0.2);
  EXPECT_EQ(kick->animator->currentState(), "Kick");
}

TEST(Barrier, StartsPassableFirstBlocksAfterItsDelayThenFlipsOnItsPeriod) {
  leveltest::LevelScene s;
  engine::GameObject* gate = s.Box("Barrier", {0, 0}, {1, 4});
  auto* barrier = gate->AddComponent<Barrier>();
  barrier->box = gate->GetComponent<physics::Collider2D>();
  barrier->sprite = gate->AddComponent<render::SpriteRenderer>();
  // The two colours differ in red and in alpha, so one channel is enough below to tell which was
  // applied: red 255 means CollorOpen, alpha 128 means CollorClose.
  barrier->CollorOpen = render::Color{255, 0, 0, 255};
  barrier->CollorClose = render::Color{0, 255, 0, 128};
  barrier->isOpen = true;  // whatever was authored
  barrier->DelayTime = 1.0f;
  barrier->TimeResetState = 2.0f;
  s.Run(0.9);
  EXPECT_FALSE(barrier->isOpen);
  s.Run(0.2);
  // A true isOpen goes with an enabled collider, so "open" here is the state that blocks the way.
  EXPECT_TRUE(barrier->isOpen);
  EXPECT_TRUE(barrier->box->enabled());
  EXPECT_EQ(barrier->sprite->color.r, 255);
  // This reaches 3.1 s, just past the flip due at DelayTime 1 + TimeResetState 2 = 3 s and well
  // before the next one at 5 s.
  s.Run(2.0);
  EXPECT_FALSE(barrier->isOpen);
  EXPECT_FALSE(barrier->box->enabled());
  EXPECT_EQ(barrier->sprite->color.a, 128);
}

/// A rider whose drive (`up` = the jump marker's body) the level objects
/// reach through the rider manager, and the controls' jump button.
struct DriveScene : hazardtest::HazardScene {
  DriveScene() {
    drive = rider->gameObject().AddComponent<leveltest::FixtureDriver>();
    drive->up = Body(bike);
    rider->movement = drive;
    engine::GameObject* controls = w.engine.CreateObject("Controls");
    jump = controls->CreateChild("Jump")->AddComponent<ButtonBase>();
    controls->AddComponent<Control>()->btnUp = jump;
    Step();
  }
  Movement* drive = nullptr;
  ButtonBase* jump = nullptr;
};

TEST(Pipeline, TakesOverGravityAndTheJumpInsideAndAlwaysGivesTheJumpBack) {
  DriveScene s;
  engine::GameObject* pipe = s.Trigger("Pipe", {0, 0}, {10, 4});
  pipe->AddComponent<Pipeline>();
  s.MoveTo(s.bike, {0, 0});
  s.Run(0.1);
  EXPECT_TRUE(s.drive->IgnoreGravity);
  EXPECT_FALSE(s.jump->interactable);
  EXPECT_EQ(s.drive->up->gravityScale(), 30.0f);
  s.MoveTo(s.bike, {0, 50});
  s.Run(0.1);
  EXPECT_FALSE(s.drive->IgnoreGravity);
  EXPECT_TRUE(s.jump->interactable);

  s.MoveTo(s.bike, {0, 0});  // in again, then the pipe goes with the rider inside
  s.Run(0.1);
  ASSERT_FALSE(s.jump->interactable);
  // The rider does not move out this time and no step follows, so the button has to be given back
  // during the SetActive call itself.
  pipe->SetActive(false);
  EXPECT_TRUE(s.jump->interactable);
}

TEST(tunelControl, PushesTheRiderEachStepWithOneHumAndGivesTheJumpBack) {
  // Each direction gets its own scene, so speed and sound from the first pass cannot count in the
  // second.
  for (bool vertical : {false, true}) {
    SCOPED_TRACE(vertical);
    DriveScene s;
    audio::AudioClip hum{"hum", {}, 5.0};
    engine::GameObject* tunnel = s.Trigger("Tunnel", {0, 0}, {40, 40});
    auto* push = tunnel->AddComponent<tunelControl>();
    push->sfx_InTunel = &hum;
    push->isVertical = vertical;
    push->F = 1.0f;
    s.MoveTo(s.bike, {0, 0});
    s.Run(0.5);
    engine::Vec2 v = s.Body(s.bike)->velocity();
    // isVertical true means a push along x and false a push along y; the other axis has to stay
    // near 0 in both cases.
    EXPECT_GT(vertical ? v.x : v.y, 10.0f);
    EXPECT_NEAR(vertical ? v.y : v.x, 0.0f, 0.01f);
    // After half a second of pushing there is still a single entry, so the clip is not started
    // again on each step.
    EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&hum});
    EXPECT_FALSE(s.jump->interactable);
    s.MoveTo(s.bike, {0, 500});
    s.Run(0.1);
    EXPECT_TRUE(s.Sounding().empty());
    EXPECT_TRUE(s.jump->interactable);
  }
}

TEST(Shifting, PushesTheRiderStandingOnItByItsOwnSpeed) {
  DriveScene s;
  engine::GameObject* platform = s.Trigger("Platform", {10, 0}, {8, 4});
  auto* shifting = platform->AddComponent<Shifting>();
  s.Step();
  EXPECT_EQ(shifting->speed, 5.0f);  // placed away from 0, it has not moved yet
  for (int i = 0; i < 5; ++i) {
    // At 50 steps a second, 0.04 units a step is 0.04 * 50 = 2 units a second, the speed expected
    // after the loop.
    platform->transform().SetLocalPosition({10.0f + 0.04f * static_cast<float>(i + 1), 0});
    s.Step();
  }
  EXPECT_NEAR(shifting->speed, 2.0f, 0.01f);
  s.Run(0.2);
  EXPECT_NEAR(shifting->speed, 2.0f, 0.01f);  // kept while it stands
  // The five moves took the platform from x 10 to 10.2, so this puts the marker at its centre.
  s.MoveTo(s.bike, {10.2f, 0});
  engine::GameObject* sensor = s.bike->CreateChild("GroundCheck");
  sensor->AddComponent<physics::BoxCollider2D>()->SetIsTrigger(true);
  sensor->AddComponent<CheckIsGround>();
  // The margin of 2.1 in the momentum check below allows for one impulse of 2 more or less,
  // depending on the step in which contact begins.
  s.Run(0.2);
  EXPECT_EQ(shifting->chacracter(), &s.rider->gameObject());
  // Ten steps of an impulse of 2 on the drive's body.
  EXPECT_NEAR(s.Body(s.bike)->velocity().x * s.Body(s.bike)->mass(), 20.0f, 2.1f);
}

TEST(T, StretchesToEightTimesItsHeightInFiveSecondsAndBack) {
  leveltest::LevelScene s;
  engine::GameObject* deco = s.w.engine.CreateObject("Deco");
  deco->AddComponent<T>();
  // Halfway through the five seconds the height is halfway between 1 and 8: 1 + 7 * 2.5 / 5 = 4.5.
  s.Run(2.5);
  EXPECT_NEAR(deco->transform().localScale().y, 4.5f, 0.1f);
  s.Run(2.5);
  EXPECT_NEAR(deco->transform().localScale().y, 8.0f, 0.1f);
  s.Run(5.0);
  EXPECT_NEAR(deco->transform().localScale().y, 1.0f, 0.1f);
  EXPECT_EQ(deco->transform().localScale().x, 1.0f);
}

}  // namespace
