/*
 * Checks what the result screen says about a run: time and stars after a win, the rider, the
 * broken part and the distance after a loss. The star rule is first tested alone on RunSummary,
 * then through the screen, where WinIn sets the run's seconds before the win so that the result
 * opens with them. The losses come from a kill at the start and from a replayed ride whose head is
 * broken on the way.
 */
#include <string>

#include "app/Replay.h"
#include "app/ReplayPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "rider/RockHead.h"
#include "ui/GameFixture.h"
#include "ui/RunSummary.h"

namespace {

TEST(RunSummary, StarsFollowTheParRoundedUpAndHalfAsLongAgain) {
  struct Case {
    double seconds, par;
    int stars;
  };
  // Par 8.04: three stars within 9 s, two within 13 s (8.04 × 1.5 = 12.06).
  for (Case c : {Case{8.04, 8.04, 3}, Case{9.0, 8.04, 3}, Case{9.02, 8.04, 2}, Case{13.0, 8.04, 2},
                 Case{13.02, 8.04, 1}, Case{60, 8.04, 1}, Case{20, 20, 3}, Case{30.02, 20, 1}})
    EXPECT_EQ(RunSummary::Stars(c.seconds, c.par), c.stars) << c.seconds << " against " << c.par;
  EXPECT_EQ(RunSummary::StarRuleLabel(8.04), "三星 9 秒内 · 两星 13 秒内");
}

class ResultSummaryTest : public uitest::GameFixture {
 protected:
  PanelWinLose& Result() { return UIManager::Instance->Get<PanelWinLose>(); }
  // A star counts as lit when its tint is strong in red and weak in blue, as gold is. A white or
  // grey tint has equal channels and so cannot pass both tests.
  int LitStars() {
    int lit = 0;
    for (ui::Image* star : {Result().star1.get(), Result().star2.get(), Result().star3.get()})
      lit += star->color.r > 0.9f && star->color.b < 0.5f;
    return lit;
  }
  /// A win of level 1 in `seconds`, as the run's recorder tells the screen.
  void WinIn(double seconds) {
    // The order matters: the run must have its rider first, and the time must be in place before
    // the win opens the screen.
    WaitForRider();
    Result().RunSeconds = seconds;
    WinAndWait();
  }
};

TEST_F(ResultSummaryTest, AWinShowsItsTimeAndTheStarsItEarnedAgainstThePar) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  // Map 1's solution takes 19.14 s: three stars within 20 s, two within 29 s.
  struct Case {
    double seconds;
    int stars;
    const char* time;
  };
  // The par of 19.14 s rounds up to 20, and 19.14 × 1.5 = 28.71 rounds up to 29. The three times
  // fall within the first limit, between the two and beyond the second.
  for (Case c : {Case{19.14, 3, "用时 19.14 秒"}, Case{25.5, 2, "用时 25.50 秒"},
                 Case{35.0, 1, "用时 35.00 秒"}}) {
    WinIn(c.seconds);
    EXPECT_EQ(Text("PanelWinLose/txtTime"), c.time);
    EXPECT_EQ(Text("PanelWinLose/txtPar"), "三星 20 秒内 · 两星 29 秒内");
    EXPECT_EQ(LitStars(), c.stars) << c.seconds;
    EXPECT_FALSE(Shown("PanelWinLose/goNewBest")) << "this recorder told of no new best";
    Tap("PanelWinLose/btnRePlay");
    vm.Run(1);
  }
}

TEST_F(ResultSummaryTest, ARunWithoutItsTimeShowsNoStarsNorTime) {
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  WinAndWait();
  EXPECT_FALSE(Shown("PanelWinLose/txtTime"));
  EXPECT_FALSE(Shown("PanelWinLose/goStars")) << "stars are earned, never shown unearned";
}

TEST_F(ResultSummaryTest, ALossShowsTheEquippedRiderWhatBrokeAndHowFarItGot) {
  StartPlayed(0);
  // Equipped before play is tapped, so the run starts with this rider and the result must show its
  // picture.
  DataManager::Instance->SaveData.UsedCharacter = CharacterType::Dapper_Gent;
  Tap("PanelHome/btnPlay");
  Die();
  vm.Run(1.5);
  ASSERT_TRUE(PanelWinLose::IsShow);
  EXPECT_EQ(Text("PanelWinLose/txtBroken"), "被陷阱击中") << "killed with nothing broken";
  EXPECT_EQ(Text("PanelWinLose/txtReach"), "完成路程 0%") << "it died at the start";
  EXPECT_EQ(Result().imgRider->sprite, ui::Sprite::Find("skin_Dapper_Gent"));
  ASSERT_NE(Result().imgRider->sprite, nullptr);

  Tap("PanelWinLose/btnRePlayLose");
  vm.Run(1);
  std::string error;
  auto crash = app::Replay::Load(SourceDir() + "/assets/replays/crash-1.json", error);
  ASSERT_TRUE(crash) << error;
  vm.engine.CreateObject("Driver")->AddComponent<app::ReplayPlayer>()->replay = *crash;
  vm.Run(4);  // riding gets it some way
  // The replay must not have ended the run yet, or the loss below would not be due to the broken
  // head.
  ASSERT_FALSE(PanelWinLose::IsShow);
  Rider()->head->BreakJoin();
  // Steps frame by frame for at most 300 frames and stops as soon as the result opens.
  for (int i = 0; i < 60 * 5 && !PanelWinLose::IsShow; ++i) vm.Frame();
  ASSERT_TRUE(PanelWinLose::IsShow) << "a run that loses its head";
  EXPECT_EQ(Text("PanelWinLose/txtBroken"), "摔断了：头");
  std::string reach = Text("PanelWinLose/txtReach");
  // Takes the number after the space; std::stoi stops at the percent sign, so "完成路程 42%" gives 42.
  int percent = std::stoi(reach.substr(reach.find(' ') + 1));
  EXPECT_GT(percent, 5) << reach << ": riding got it some way";
  EXPECT_LT(percent, 99) << reach;
}

}  // namespace
