/*
 * Covers a gate that turns solid behind the drive, a rope line whose ends follow a platform, and a
 * bridge that lets go after enough time under load. The gate and bridge tests move boxes through
 * trigger zones and need the full game scene for a box that carries a `Movement`; the rope test
 * only moves transforms and reads line points.
 */
#include <gtest/gtest.h>

#include "level/LevelGame.h"
#include "level/base/WarningSign.h"
#include "level/mechanisms/JoinLine.h"
#include "level/mechanisms/LineControl.h"
#include "level/mechanisms/LockK.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/render/LineRenderer.h"

namespace {

TEST(LockK, TheGateShutsWhenTheDriveLeavesItNotWhenItEntersAndNotForALooseHead) {
  leveltest::LevelGame s;
  engine::GameObject* gate = s.Trigger("Gate", {0, 0}, {4, 2});
  auto* lock = gate->AddComponent<LockK>();
  lock->collider2D = gate->GetComponent<physics::Collider2D>();
  lock->animator = s.Animated(*s.w.engine.CreateObject("Bar", &gate->transform()), "K");

  // The gate spans y -1 to 1 and a box at 1.6 has its underside at 1.1, so each one enters,
  // crosses and leaves during its run.
  s.Falling("LooseHead", {0, 1.6f});
  s.Run(1.0);  // fell right through
  EXPECT_TRUE(lock->collider2D->isTrigger());
  s.FallingDriver({0, 1.6f});
  s.Run(0.2);  // inside now
  EXPECT_TRUE(lock->collider2D->isTrigger());
  EXPECT_FALSE(lock->animator->enabled());
  s.Run(1.0);  // and out below
  // The same collider serves both states: as a trigger it lets bodies through and reports them,
  // and once it stops being one it blocks them. A box then rests at 1 + 0.5 = 1.5.
  EXPECT_FALSE(lock->collider2D->isTrigger());
  EXPECT_TRUE(lock->animator->enabled());
  EXPECT_EQ(lock->animator->currentState(), "K");
  engine::GameObject* next = s.FallingDriver({0, 3});  // the shut gate stops it
  s.Run(1.0);
  EXPECT_NEAR(next->transform().position().y, 1.5f, 0.1f);
}

TEST(LineControl, TheRopeEndsFollowTheParentAgainstTheWheelAndItsMiddleStays) {
  leveltest::LevelScene s;
  engine::GameObject* rope = s.w.engine.CreateObject("Rope");
  auto* line = rope->AddComponent<render::LineRenderer>();
  line->positions = {{0, 0}, {1, 2}, {2, 3}, {3, 2}, {4, 0}};
  engine::GameObject* platform = s.w.engine.CreateObject("Platform");
  engine::GameObject* wheel = s.w.engine.CreateObject("PulleyWheel");
  platform->transform().SetPosition({5, -1});
  wheel->transform().SetPosition({5, 9});
  auto* control = rope->AddComponent<LineControl>();
  control->Parent = &platform->transform();
  control->Wheel = &wheel->transform();
  control->lineRenderer = line;
  // Each end is expected at its authored point plus parent minus wheel: (5, -1) - (5, 9) = (0,
  // -10) turns (0, 0) and (4, 0) into (0, -10) and (4, -10).
  s.Step();
  EXPECT_EQ(line->GetPosition(0), (engine::Vec2{0, -10}));
  EXPECT_EQ(line->GetPosition(4), (engine::Vec2{4, -10}));
  platform->transform().SetPosition({6, 1});
  // The offset is now (1, -8) and again applies to the authored points, not to the last result, so
  // it does not add up from step to step.
  s.Step();
  EXPECT_EQ(line->GetPosition(0), (engine::Vec2{1, -8}));
  EXPECT_EQ(line->GetPosition(4), (engine::Vec2{5, -8}));
  EXPECT_EQ(line->GetPosition(2), (engine::Vec2{2, 3}));
}

}  // namespace

namespace {

TEST(JoinLine, CountsOnlyWhileTheDriveIsOnItWarnsThenLetsGo) {
  leveltest::LevelGame s;
  engine::GameObject* bridge = s.Trigger("RopeBridge", {0, 0}, {10, 4});
  auto* rope = bridge->AddComponent<JoinLine>();
  rope->timeWarning = 1.5f;
  engine::GameObject* sign = s.w.engine.CreateObject("Sign");
  rope->WarningSign = sign->AddComponent<WarningSign>();
  sign->SetActive(false);
  physics::Rigidbody2D* anchor = nullptr;
  s.Box("Anchor", {20, 0}, {1, 1}, &anchor);
  anchor->SetBodyType(physics::RigidbodyType2D::Static);
  physics::Rigidbody2D* plank = nullptr;
  s.Box("Plank", {20, 2}, {4, 0.5f}, &plank);
  auto* hold = plank->gameObject().AddComponent<physics::FixedJoint2D>();
  hold->SetConnectedBody(anchor);
  rope->fixedJoin2d.push_back(hold);

  engine::GameObject* vehicle = s.FallingDriver({30, 0});
  // Without gravity the vehicle stays where it is put; otherwise it would fall out of the zone and
  // the time on the bridge would be unknown.
  vehicle->GetComponent<physics::Rigidbody2D>()->SetGravityScale(0);
  auto moveTo = [&](engine::Vec2 at) { vehicle->transform().SetPosition(at); };
  moveTo({0, 0});
  // `cd` counts down from 3, as the 1.0 left after 2 s shows. At 1.2 s it is 1.8, above the 1.5 of
  // `timeWarning`; at 2 s it is below. The remaining second is then tested at 0.9 and 1.1 s.
  s.Run(1.2);  // 1.2 s on it
  EXPECT_FALSE(sign->activeSelf());
  s.Run(0.8);  // 2 s: under the warning time
  EXPECT_TRUE(sign->activeSelf());
  moveTo({30, 0});
  s.Run(3.0);  // the count waits while it is off
  EXPECT_NEAR(rope->cd, 1.0f, 0.05f);
  EXPECT_TRUE(hold->joint());
  moveTo({0, 0});
  s.Run(0.9);
  EXPECT_TRUE(hold->joint());
  s.Run(0.2);
  EXPECT_FALSE(hold->joint());      // the plank falls free
  EXPECT_GT(rope->cd, 998.0f);      // broken once; the count runs on harmlessly
  EXPECT_TRUE(sign->activeSelf());  // never hidden again
}

}  // namespace
