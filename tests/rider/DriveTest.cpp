/*
 * Checks how the drive turns held directions and jumps into motion, how the ground sensor reacts
 * to contact, and how balancing rotates a body. The drive tests set input flags or velocities,
 * advance a step or two and compare the result with arithmetic on mass and fixed step. The ground
 * state is set by hand there, and only the sensor test obtains it from a real contact.
 */
#include <gtest/gtest.h>

#include "core/Ground.h"
#include "level/LevelGame.h"
#include "rider/Balance.h"
#include "rider/CheckIsGround.h"
#include "rider/Movement.h"

namespace ridertest {
namespace {

/// A wheel and an upper body floating free (no gravity, no ground), so the
/// drive's own pushes are all that move them.
struct DriveTest : ::testing::Test, leveltest::LevelGame {
  // The drive is given its two bodies and the sensor before the first step runs. That step passes
  // with nothing held, so each test starts with both bodies at rest.
  DriveTest() {
    world().SetGravity({0, 0});
    Box("Up", {0, 3}, {1, 1}, &up);
    Box("Wheel", {0, 0}, {1, 1}, &wheel);
    for (physics::Rigidbody2D* rb : {up, wheel}) {
      rb->SetGravityScale(0);
      rb->SetAngularDrag(0);
    }
    // The masses differ by a factor of eight, so an impulse divided by the wrong body's mass would
    // be noticed.
    up->SetMass(4);
    wheel->SetMass(0.5f);
    sensor = up->gameObject().AddComponent<CheckIsGround>();
    drive = up->gameObject().AddComponent<Movement>();
    drive->up = up;
    drive->wheel = wheel;
    drive->checkIsGround = sensor;
    // This keeps the drive from changing the body's gravity scale; the falling test switches it
    // off.
    drive->IgnoreGravity = true;
    Step();
  }
  physics::Rigidbody2D* up = nullptr;
  physics::Rigidbody2D* wheel = nullptr;
  CheckIsGround* sensor = nullptr;
  Movement* drive = nullptr;
};

TEST_F(DriveTest, HoldingRightFromRestPushesOnceThenRollsAtLeastForty) {
  drive->isMoveRight = true;
  Step();
  // From rest the first step adds only speed × fixed step as an impulse, so the velocity is that
  // value divided by the wheel's mass. The minimum speed is required only from the second step on.
  float impulse = drive->speed * engine::TimeState::kFixedStep;
  EXPECT_NEAR(wheel->velocity().x, impulse / wheel->mass(), 1e-4);
  Step();
  EXPECT_GE(wheel->velocity().x, Movement::kMinSpeed);
}

TEST_F(DriveTest, PressingRightWhileRollingLeftBrakesFirst) {
  wheel->SetVelocity({-25, 3});
  drive->isMoveRight = true;
  Step();
  float impulse = drive->speed * engine::TimeState::kFixedStep / wheel->mass();
  // The old speed is first cut by 8 percent, -25 × 0.92 = -23, and the push to the right is added
  // after that. Vertical speed must stay at 3.
  EXPECT_NEAR(wheel->velocity().x, -25 * 0.92f + impulse, 1e-3);
  EXPECT_NEAR(wheel->velocity().y, 3, 1e-4);
}

TEST_F(DriveTest, WithNothingHeldTheWheelSlowsByEightPercentPerStep) {
  wheel->SetVelocity({10, -2});
  Step();
  // 10 × 0.92 = 9.2, and the next step gives 9.2 × 0.92 = 8.464. The slowing acts on x only, so y
  // keeps its -2.
  EXPECT_NEAR(wheel->velocity().x, 9.2, 1e-4);
  Step();
  EXPECT_NEAR(wheel->velocity().x, 9.2 * 0.92, 1e-4);
  EXPECT_NEAR(wheel->velocity().y, -2, 1e-4);
}

TEST_F(DriveTest, BothDirectionsHeldDriveLeft) {
  drive->isMoveLeft = drive->isMoveRight = true;
  // Two steps are needed because a start from rest reaches the minimum speed only in the second
  // one. Left wins when both flags are set.
  Step(2);
  EXPECT_LE(wheel->velocity().x, -Movement::kMinSpeed);
}

TEST_F(DriveTest, JumpLiftsTheBodyOnTheGroundAndPressesTheWheelInTheAir) {
  // No step runs between the jump and the check, so the impulse must act at once: up on the body
  // of mass 4 when grounded, down on the wheel of mass 0.5 when not.
  sensor->Isgrounded = true;
  drive->JumpUp();
  EXPECT_NEAR(up->velocity().y, drive->jumpHeight / up->mass(), 1e-4);
  sensor->Isgrounded = false;
  drive->JumpUp();
  EXPECT_NEAR(wheel->velocity().y, -drive->jumpHeight / wheel->mass(), 1e-4);
}

TEST_F(DriveTest, FallingInTheAirRaisesTheBodyGravity) {
  drive->IgnoreGravity = false;
  // World gravity is zero here, so the body keeps falling at 1 whatever its scale. The second case
  // therefore differs from the first only in being grounded, and the third only in moving up while
  // airborne.
  up->SetVelocity({0, -1});
  Step();
  EXPECT_FLOAT_EQ(up->gravityScale(), drive->fallingGravityScale);
  sensor->Isgrounded = true;
  Step();
  EXPECT_FLOAT_EQ(up->gravityScale(), drive->gravityScale);
  sensor->Isgrounded = false;
  up->SetVelocity({0, 1});
  Step();
  EXPECT_FLOAT_EQ(up->gravityScale(), drive->gravityScale);
}

TEST_F(DriveTest, TheSensorIsGroundedWhileItTouchesGround) {
  physics::Rigidbody2D* probe = nullptr;
  engine::GameObject* o = Box("Probe", {30, 5}, {1, 1}, &probe);
  // As a trigger the probe reports contact without being stopped by the floor.
  o->GetComponent<physics::Collider2D>()->SetIsTrigger(true);
  probe->SetGravityScale(0);
  auto* check = o->AddComponent<CheckIsGround>();
  // The floor carries a Ground component, which is what marks it as ground for this test.
  Box("Floor", {30, 0}, {10, 1})->AddComponent<Ground>();
  probe->SetVelocity({0, -10});
  Step(30);
  EXPECT_TRUE(check->Isgrounded);
  // Moving away must clear the flag again; the sensor may not latch its first contact.
  probe->SetVelocity({0, 30});
  Step(20);
  EXPECT_FALSE(check->Isgrounded);
}

// Angles are in degrees; expected is the rotation after a single turn.
struct BalanceCase {
  float force, start, target, expected;
};

TEST_F(DriveTest, BalanceTurnsTheShortWayByItsForce) {
  float x = 50;
  // The force is the share of the remaining angle turned in one step: 0.5 of 40 gives 20. A force
  // of 20 stops at the target instead of overshooting, and 350 is reached as -10 because that way
  // is shorter. Force 0 leaves the body as it was.
  for (BalanceCase c : {BalanceCase{0.5f, 0, 40, 20}, BalanceCase{20, 0, 350, -10},
                        BalanceCase{1, 10, -10, -10}, BalanceCase{0, 0, 90, 0}}) {
    physics::Rigidbody2D* rb = nullptr;
    // Each body is placed 10 further along, the first at x = 60, so the cases cannot touch each
    // other.
    engine::GameObject* o = Box("Balanced", {x += 10, 0}, {1, 1}, &rb);
    o->transform().SetRotation(c.start);
    rb->SetGravityScale(0);
    auto* b = o->AddComponent<Balance>();
    b->force = c.force;
    b->targetRotation = c.target;
    // One frame to ask for the turn, one physics step to make it.
    Step(2);
    EXPECT_NEAR(rb->rotation(), c.expected, 0.05) << c.force << " to " << c.target;
    w.engine.Destroy(o);
  }
}

}  // namespace
}  // namespace ridertest
