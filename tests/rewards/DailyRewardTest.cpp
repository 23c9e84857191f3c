/*
 * Plays the daily reward panel through taps on a clock the test sets, and checks coins, save data
 * and what the panel shows. A test sets the date before it starts the game, and sets it again only
 * while the panel is closed, so that each opening meets the new day. Open and Close also run the
 * game for half a second to let the panel settle.
 */
#include "RewardScreens.h"
#include "core/Extension.h"
#include "platform/ui/Text.h"
#include "rewards/DailyRewardView.h"

namespace {

class DailyRewardTest : public rewardstest::RewardScreens {
 protected:
  void Open() {
    Tap("PanelHome/btnDaily");
    vm.Run(0.5);
  }
  void Close() {
    Tap("PanelDailyReward/btnClose");
    vm.Run(0.5);
  }
  // Days count from 1 and items from 0; day 0 would wrap to a huge index.
  DailyRewardView& View(int day) { return *Daily().items[static_cast<size_t>(day - 1)]; }
};

TEST_F(DailyRewardTest, ClaimsOncePerCalendarDayOnTheDevicesClock) {
  SetDate(10);
  StartPlayed();
  EXPECT_TRUE(Shown("PanelHome/DailyNoti"));
  Open();
  EXPECT_EQ(View(4).textDay->text, "第4天");
  EXPECT_TRUE(View(1).goClaimable->activeSelf());
  EXPECT_FALSE(View(7).textValueReward->gameObject().activeSelf())
      << "a vehicle day shows no amount";
  EXPECT_FALSE(Shown("PanelDailyReward/textResetIn"));

  int64_t coins = Coins();
  Tap("PanelDailyReward/btnClaim");
  vm.Run(0.1);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_TRUE(View(1).goClaimed->activeSelf());
  EXPECT_FALSE(Interactable("PanelDailyReward/btnClaim"));
  EXPECT_FALSE(Shown("PanelHome/DailyNoti")) << "the home badge follows the claim";
  EXPECT_EQ(Text("PanelDailyReward/textResetIn").rfind("下一个奖励刷新于：", 0), 0u);
  // The button is already disabled, so this tap must not pay again.
  Tap("PanelDailyReward/btnClaim");
  EXPECT_EQ(Coins(), coins + 50);
  Close();

  // The clock set back a day, then three days on: day 2, once.
  SetDate(9);
  Open();
  EXPECT_FALSE(Interactable("PanelDailyReward/btnClaim")) << "a clock set back grants nothing";
  Close();
  // Two days were missed, yet the next reward is still day 2: its 75 on top of day 1's 50 makes
  // 125.
  SetDate(13, 0);
  Open();
  ASSERT_TRUE(Interactable("PanelDailyReward/btnClaim"));
  EXPECT_TRUE(View(2).goClaimable->activeSelf());
  Tap("PanelDailyReward/btnClaim");
  EXPECT_EQ(Coins(), coins + 125);
  EXPECT_FALSE(Interactable("PanelDailyReward/btnClaim"));
}

TEST_F(DailyRewardTest, AClaimByAdTakesTheNextDayAtOnceAndTheLastDayGivesItsVehicle) {
  SetDate(10);
  StartPlayed();
  // Five days taken makes day 6 the next one.
  Save().CountItemClaimed = 5;
  Open();
  Tap("PanelDailyReward/btnClaim");  // day 6
  ASSERT_EQ(Save().CountItemClaimed, 6);
  Close();
  // Next morning an ad takes day 7 (the vehicle) without using up the day.
  SetDate(11, 8);
  Open();
  // The ad's outcome has to be queued before the claim asks for an ad.
  QueueRewarded(sdk::ShowOutcome::Complete);
  Daily().ClaimByAds();
  vm.Run(8);
  EXPECT_EQ(Save().CountItemClaimed, 7);
  EXPECT_EQ(Save().WheelData, std::vector<WheelType>{WheelType::bike_3});
  EXPECT_EQ(Save().UsedWheel, WheelType::Origin) << "owned, not equipped";
  // Day still holds the date of yesterday's free claim, so the ad left today's claim unused.
  EXPECT_EQ(Save().Day, Extension::CalculateDaysFromStartOfYear() - 1);
  // All seven days are taken, so neither the unused claim nor a new date opens another.
  for (int later : {12, 40}) {
    SetDate(later);
    EXPECT_FALSE(Daily().IsClaimable()) << "after the last day, nothing ever again";
  }
}

}  // namespace
