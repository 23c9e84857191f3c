#include <gtest/gtest.h>

#include "level/LevelScene.h"
#include "level/TrapSwitch.h"
#include "platform/engine/Time.h"

namespace {

TEST(TrapSwitch, AnythingSpringsTheTrapTwoRealSecondsLaterOnceEvenWhilePaused) {
  leveltest::LevelScene s;
  engine::GameObject* plate = s.Trigger("TrapSwitch", {0, 0}, {4, 2});
  engine::GameObject* spikes = s.w.engine.CreateObject("Spikes");
  auto* trap = plate->AddComponent<TrapSwitch>();
  trap->animator = s.Animated(*spikes, "SpikeTrap");
  trap->box = plate->GetComponent<physics::Collider2D>();

  s.Falling("LooseHead", {0, 0.5f});
  s.Falling("Crate", {1, 0.5f});  // enters in the same step
  s.Step();
  EXPECT_FALSE(trap->box->enabled());
  engine::Time::SetTimeScale(0.0f);
  s.Run(1.9);
  EXPECT_TRUE(plate->activeSelf());
  EXPECT_FALSE(trap->animator->enabled());
  s.Run(0.2);
  EXPECT_FALSE(plate->activeSelf());
  EXPECT_TRUE(trap->animator->enabled());
  EXPECT_EQ(trap->animator->currentState(), "SpikeTrap");

  engine::Time::SetTimeScale(1.0f);
  s.Run(0.5);
  float time = trap->animator->stateTime();
  s.Run(3.0);  // no second spring restarts the spikes
  EXPECT_NEAR(trap->animator->stateTime(), time + 3.0f, 0.05f);
}

}  // namespace
