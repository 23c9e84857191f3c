/*
 * Kills a rider in different ways and checks that each counts as one death, with one lose screen
 * after a fixed wait. Parts of the body either break or die and pass the death on to the rider,
 * which then starts the wait. No result panel is registered in this scene, so the attempt to open
 * it shows up as a log line, and the tests count that line instead of looking at a screen.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "rider/RiderFixture.h"
#include "ui/PanelWinLose.h"

namespace ridertest {
namespace {

constexpr const char* kShown = "PanelWinLose not register";
// The delay is given in milliseconds, while Run takes seconds.
constexpr double kWait = ChacracterBase::kShowResultDelayMs / 1000.0;

struct RiderDeathTest : ::testing::Test, RiderFixture {
  engine::LogCapture log;
};

TEST_F(RiderDeathTest, HeadOffKillsAtOnceAndTheLoseScreenFollowsARealSecondLater) {
  head->BreakJoin();
  EXPECT_TRUE(rider->IsDie());
  EXPECT_FALSE(gamePlay->IsPlaying);
  EXPECT_FLOAT_EQ(rider->rbBody->gravityScale(), ChacracterBase::kDeadGravityScale);
  // Paused game time does not hold the wait back.
  engine::Time::SetTimeScale(0);
  // Stops 0.1 s short of the wait, and the next run ends 0.1 s past it, so the screen is bound to
  // that moment from both sides.
  w.Run(kWait - 0.1);
  EXPECT_FALSE(log.Contains(kShown));
  w.Run(0.2);
  EXPECT_EQ(log.Count(kShown), 1);
}

TEST_F(RiderDeathTest, ThreeLimbsLeaveTheRiderAliveTheFourthKills) {
  rider->armLeft->BreakJoin();
  rider->armRight->BreakJoin();
  rider->legLeft->BreakJoin();
  EXPECT_FALSE(rider->IsDie());
  rider->legRight->BreakJoin();
  EXPECT_TRUE(rider->IsDie());
}

struct KillThroughPart : ::testing::TestWithParam<int>, RiderFixture {};

// A deadly hit on a part kills the rider without tearing the part off, unlike BreakJoin, so both
// flags must stay false.
TEST_P(KillThroughPart, KillsWithoutMarkingThePartBroken) {
  CharaterDie* parts[] = {characterHead, rider->legLeft, stomach};
  parts[GetParam()]->Die();
  EXPECT_TRUE(rider->IsDie());
  EXPECT_FALSE(head->IsBreaked);
  EXPECT_FALSE(rider->legLeft->IsBreaked);
}
INSTANTIATE_TEST_SUITE_P(
    HeadLegStomach, KillThroughPart, ::testing::Values(0, 1, 2), [](const auto& p) {
      return std::string(p.param == 0 ? "Head" : p.param == 1 ? "Leg" : "Stomach");
    });

TEST_F(RiderDeathTest, AnArmCannotKillOnlyBleed) {
  // Going through the Component base makes dynamic_cast look at the real type of the object; null
  // means that an arm has no Die to call.
  EXPECT_EQ(dynamic_cast<CharaterDie*>(static_cast<engine::Component*>(rider->armLeft)), nullptr);
  static_cast<ChacterBody*>(rider->armLeft)->PlayFxBlood();
  EXPECT_EQ(rider->armLeft->_fxBlood->particleCount(), 5u);
  EXPECT_FALSE(rider->IsDie());
}

TEST_F(RiderDeathTest, ALegKillReleasesItsJoints) {
  rider->legLeft->Die();
  EXPECT_FALSE(rider->legLeft->hingeJoins.front()->enabled());
}

TEST_F(RiderDeathTest, RepeatedKillsAreOneDeathWithOneVibrationAndOneScreen) {
  // The count may already be above zero, so only the difference is checked.
  int before = Vibrations();
  characterHead->Die();
  stomach->Die();
  rider->Die();
  EXPECT_EQ(Vibrations() - before, 1);
  w.Run(2.5);
  EXPECT_EQ(log.Count(kShown), 1);
}

TEST_F(RiderDeathTest, ReplayOrRemovalWithinTheWaitOpensNothing) {
  rider->Die();
  w.Run(kWait - 0.2);
  // Called 0.2 s before the screen is due; the run that follows goes well past that time, so a
  // wait that was still alive would show.
  rider->CancelShowWinLosePanel();
  w.Run(1.0);
  EXPECT_FALSE(log.Contains(kShown));
}

TEST_F(RiderDeathTest, RemovingTheDeadRiderCancelsItsScreen) {
  rider->Die();
  w.Run(kWait - 0.2);
  // Nothing cancels the wait by hand here: removing the rider has to be enough, or the wait would
  // go on for a rider that is gone.
  CharacterManager::Instance->DestroyCzCharacter();
  w.Run(1.5);
  EXPECT_FALSE(log.Contains(kShown));
  EXPECT_EQ(CharacterManager::Instance->CZCharacter(), nullptr);
}

TEST_F(RiderDeathTest, DroneBlastBreaksTheHeadWithItsSoundAndBloodThenKillsOnce) {
  int before = Vibrations();
  characterHead->DieByDrone();
  EXPECT_TRUE(head->IsBreaked);
  EXPECT_TRUE(rider->IsDie());
  EXPECT_EQ(Sounding(smash), 1);
  EXPECT_EQ(head->_fxBlood->particleCount(), 5u);
  // The head's break and the rider's death each give one light impact.
  EXPECT_EQ(Vibrations() - before, 2);
}

}  // namespace
}  // namespace ridertest
