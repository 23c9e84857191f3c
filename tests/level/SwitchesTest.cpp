/*
 * Drops bodies onto bridge and trap switches in a simulated level and checks what each one sets
 * off, when, and how often. Every test wires a switch to its target by hand, runs the scene for a
 * measured time and then reads the target's animator. The animator's state time tells a clip that
 * ran on from one that was started again.
 */
#include <gtest/gtest.h>

#include "level/LevelScene.h"
#include "level/mechanisms/Bridge.h"
#include "level/mechanisms/BridgeSwitch.h"
#include "level/mechanisms/Switch.h"
#include "level/mechanisms/TrapSwitch.h"
#include "platform/content/Operation.h"
#include "platform/engine/Time.h"

namespace {

/// A bridge whose collapse raises its deck by 5 in a second.
Bridge* MakeBridge(leveltest::LevelScene& s) {
  engine::GameObject* o = s.w.engine.CreateObject("Bridge");
  auto* bridge = o->AddComponent<Bridge>();
  bridge->animator = s.Animated(*o, "BridgeCollapse");
  return bridge;
}

TEST(Switch, OnlyTheWheelPressesItAndItFiresItsEventOnceAfterSinking) {
  leveltest::LevelScene s;
  Bridge* bridge = MakeBridge(s);
  std::vector<Switch*> switches;
  for (float x : {0.0f, 10.0f}) {
    engine::GameObject* plate = s.Box("Switch", {x, 0}, {4, 1});
    auto* sw = plate->AddComponent<Switch>();
    // The switch's event is a list of calls, each naming a target and an operation found by name
    // in the target's registered description, so nothing here ties Switch to Bridge at compile
    // time.
    sw->actionSwitch.calls.push_back(
        {bridge, content::FieldsOf<Bridge>().FindOperation("Collapse"), std::string()});
    switches.push_back(sw);
  }
  // One run covers both outcomes: the arm lands on the plate at x = 10, which must stay up, and
  // the wheel on the plate at x = 0.
  s.Falling("LooseArm", {10, 1.05f});
  s.FallingWheel({0, 1.05f});
  s.Run(0.2);
  ASSERT_TRUE(switches[0]->isOn);
  EXPECT_FALSE(switches[1]->isOn);
  EXPECT_FALSE(bridge->animator->enabled());  // still sinking
  s.Run(0.4);
  EXPECT_FLOAT_EQ(switches[0]->transform().localScale().y, 0.0f);
  EXPECT_TRUE(bridge->animator->enabled());
  float collapsing = bridge->animator->stateTime();
  s.FallingWheel({0, 3});  // a second wheel: the switch is spent
  s.Run(1.0);
  // Had the second wheel fired the event, Collapse would have started the clip over and the state
  // time would fall short of a full extra second.
  EXPECT_NEAR(bridge->animator->stateTime(), collapsing + 1.0f, 0.03f);
  EXPECT_FLOAT_EQ(switches[1]->transform().localScale().y, 1.0f);
}

TEST(BridgeSwitch, TheFirstBlowOfAnythingCollapsesTheBridgeAndRemovesTheSwitch) {
  leveltest::LevelScene s;
  Bridge* bridge = MakeBridge(s);
  engine::GameObject* post = s.Box("BridgeSwitch", {0, 0}, {1, 1});
  post->AddComponent<BridgeSwitch>()->bridge = bridge;
  s.Falling("Crate", {0, 1.5f});
  s.Run(0.5);
  EXPECT_FALSE(post->activeSelf());
  EXPECT_EQ(bridge->animator->currentState(), "BridgeCollapse");
  s.Run(0.5);
  bridge->Collapse();  // another source replays the collapse from its start
  EXPECT_FLOAT_EQ(bridge->animator->stateTime(), 0.0f);
}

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
  // With game time stopped, only a countdown in real time can end. It must still be waiting after
  // 1.9 s and be over 0.2 s later, which brackets the two seconds.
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
