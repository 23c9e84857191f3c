/*
 * Plays levels to a win or a loss and follows the result screen: when it opens, what it pays, when
 * the coins reach the record and which offers it makes. StartPlayed(0) followed by the home
 * screen's play button starts level 1. Coins are shown first and credited when the screen is left,
 * so the tests read the text before tapping a way out and the balance after it. Waits are set just
 * short of and just past the one second between a run's end and its result.
 */
#include "ui/GameFixture.h"

namespace {

using ResultScreenTest = uitest::GameFixture;

TEST_F(ResultScreenTest, AFirstWinPays25PerPlaceARepeatPaysNothingAndNextCreditsIt) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  EXPECT_EQ(CzLevel(), 1);
  WinAndWait();
  // The pay is 25 times the level's place, with the tutorial at level 0 in first place: level 1
  // pays 25 × 2 = 50 and level 2 pays 25 × 3 = 75.
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "50");
  EXPECT_EQ(Text("PanelWinLose/txtWinLevel"), "关卡 1");
  EXPECT_TRUE(Shown("PanelWinLose/btnGetx2"));
  EXPECT_EQ(Coins(), 0) << "nothing is credited before the screen is left";
  Tap("PanelWinLose/btnRePlay");
  vm.Run(1);
  EXPECT_EQ(Coins(), 50);
  WinAndWait();
  // Level 1 was already won, so the replay pays 0 and there is nothing to double.
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "0");
  EXPECT_FALSE(Shown("PanelWinLose/btnGetx2"));
  Tap("PanelWinLose/btnNext");
  vm.Run(1);
  EXPECT_EQ(CzLevel(), 2);
  WinAndWait();
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "75");
  EXPECT_EQ(Text("PanelWinLose/txtWinLevel"), "关卡 2");
}

TEST_F(ResultScreenTest, DoubledCoinsAreCreditedOnceAndARefusedRewardChangesNothing) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  vm.Run(2);  // the rewarded ad loads meanwhile
  WinAndWait();
  // The outcome is queued before the tap, since the tap is what starts the ad. After a withheld
  // reward the amount and the button both stay, so the offer can be tried again.
  QueueRewarded(sdk::ShowOutcome::RewardWithheld);
  Tap("PanelWinLose/btnGetx2");
  vm.Run(10);
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "50");
  ASSERT_TRUE(Shown("PanelWinLose/btnGetx2"));
  QueueRewarded(sdk::ShowOutcome::Complete);
  Tap("PanelWinLose/btnGetx2");
  vm.Run(10);
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "100");
  EXPECT_FALSE(Shown("PanelWinLose/btnGetx2"));
  Tap("PanelWinLose/btnNext");
  vm.Run(3);
  // Doubling replaces the 50 on the screen; the balance is 100, not 50 + 100.
  EXPECT_EQ(Coins(), 100);
}

TEST_F(ResultScreenTest, ALossNeverCreditsAndOpensASecondAfterTheDeath) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  Die();
  // 0.9 s is inside the one-second wait, and 0.9 + 0.15 = 1.05 s is past it.
  vm.Run(0.9);
  EXPECT_FALSE(PanelWinLose::IsShow);
  vm.Run(0.15);
  ASSERT_TRUE(PanelWinLose::IsShow);
  EXPECT_TRUE(Shown("PanelWinLose/btnSkip"));
  EXPECT_EQ(Text("PanelWinLose/txtLoseLevel"), "关卡 1");
  Tap("PanelWinLose/btnRePlayLose");
  vm.Run(2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(CzLevel(), 1);
}

TEST_F(ResultScreenTest, AWinOpensASecondAfterTheFinishAndThePausePopUpHoldsItBack) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  Finish();
  vm.Run(0.9);
  EXPECT_FALSE(PanelWinLose::IsShow);
  vm.Run(0.15);
  EXPECT_TRUE(PanelWinLose::IsShow);
  Tap("PanelWinLose/btnRePlay");
  vm.Run(1);
  Finish();
  vm.Run(0.5);
  Tap("PanelGamePlay/btnPause");
  vm.Run(3);
  EXPECT_FALSE(PanelWinLose::IsShow);
  Tap("PanelPause/btnClose");
  // The pause came 0.5 s after the finish, and 0.5 + 0.15 s would not fill the second. The result
  // opens anyway, so the wait runs out behind the pop-up and just the opening is held back.
  vm.Run(0.15);
  EXPECT_TRUE(PanelWinLose::IsShow);
}

TEST_F(ResultScreenTest, LeavingTheLevelDuringTheWaitOpensNoResult) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  Finish();
  vm.Run(0.8);  // inside the finish's second
  Tap("PanelGamePlay/btnHome");
  vm.Run(2);
  EXPECT_FALSE(PanelWinLose::IsShow);
  EXPECT_TRUE(Shown("PanelLevel/btnBack"));
}

TEST_F(ResultScreenTest, AWinAndADeathTogetherOpenOneResult) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  Die();
  vm.Run(0.8);
  UIManager::Instance->Show<PanelWinLose>();  // a request within the death's wait
  vm.Run(3);
  // A second result would log the end of the level again.
  EXPECT_EQ(Logged("level_end"), 1);
}

TEST_F(ResultScreenTest, TheBonusOfferComesAtTheThirdWinThenEveryFourth) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  std::vector<int> offers;
  for (int win = 1; win <= 7; ++win) {
    WinAndWait();
    Tap("PanelWinLose/btnNext");
    vm.Run(0.7);
    if (Shown("PanelWinLose/goFrameLevelBouns")) {
      offers.push_back(win);
      Tap("PanelWinLose/btnNoThanksLevelBouns");
    }
    vm.Run(1.5);
    ASSERT_FALSE(PanelWinLose::IsShow) << "win " << win;
  }
  // The first offer comes at win 3 and the next four wins later, at 3 + 4 = 7.
  EXPECT_EQ(offers, (std::vector<int>{3, 7}));
  // Seven wins from level 1 lead to level 8, so turning an offer down still moves on one level.
  EXPECT_EQ(CzLevel(), 8);
}

TEST_F(ResultScreenTest, TheBonusLevelPaysItsCoinsAndAlwaysOffersDoubling) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  vm.Run(2);
  for (int win = 1; win <= 3; ++win) {
    WinAndWait();
    Tap("PanelWinLose/btnNext");
    // After the third win the run stops at 0.7 s, with the bonus offer open for the tap below.
    vm.Run(win < 3 ? 2.0 : 0.7);
  }
  QueueRewarded(sdk::ShowOutcome::Complete);
  Tap("PanelWinLose/btnPlayLevelBouns");
  vm.Run(10);
  ASSERT_TRUE(MapController::Instance->isMapBouns);
  EXPECT_FALSE(Shown("PanelGamePlay/btnReplay"));
  WinAndWait();
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "0");
  EXPECT_EQ(Text("PanelWinLose/txtWinLevel"), "奖励关卡");
  // The amount is 0 here as well, but unlike a repeated normal level the bonus level keeps its
  // doubling button.
  EXPECT_TRUE(Shown("PanelWinLose/btnGetx2"));
}

}  // namespace
