/*
 * Tests the reward rules on plain data, without a scene: which day of the login sequence can be
 * claimed, what a claim writes to the save, which slot a spin draws and when a slot pays its
 * replacement. Small helpers build the rewards and a three-day sequence. The calendar day is
 * passed in as a number, so no clock is involved.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "core/SaveData.h"
#include "rewards/DailyRewardData.h"
#include "rewards/LuckySpinData.h"

namespace {

ItemReward Coins(int value) {
  return {RewardType::Coin, "coin", value, 0};
}

// The reward's Id is the vehicle's enum value plus one.
ItemReward Vehicle(WheelType t) {
  return {RewardType::Wheel, "vehicle", 0, static_cast<int32_t>(t) + 1};
}

DailyRewardData ThreeDays() {
  return {{{1, Coins(50)}, {2, Coins(75)}, {3, Vehicle(WheelType::bike_2)}}};
}

// Only the distance from this day number matters here; the value leaves room to go 30 days back.
constexpr int kMonday = 800;

TEST(DailyReward, DaysAreTakenInOrderOncePerCalendarDay) {
  DailyRewardData days = ThreeDays();
  SaveData save;
  ASSERT_TRUE(days.Claimable(save, kMonday)) << "a new save can claim day 1";
  // An index from 0, so day 1 of the sequence is 0.
  EXPECT_EQ(days.GetDayClaimable(save, kMonday), 0);
  days.Claim(save, kMonday, false);
  EXPECT_EQ(save.Coin, 50);
  EXPECT_EQ(save.Day, kMonday);
  EXPECT_FALSE(days.Claimable(save, kMonday)) << "one claim a day";
  // A refused claim must change nothing: the coins stay at 50.
  days.Claim(save, kMonday, false);
  EXPECT_EQ(save.Coin, 50);

  // Three days away: the sequence goes on at day 2, once.
  days.Claim(save, kMonday + 3, false);
  EXPECT_EQ(save.Coin, 125);
  EXPECT_EQ(save.CountItemClaimed, 2);
  EXPECT_FALSE(days.Claimable(save, kMonday + 3));

  // The last day: a vehicle, owned but not equipped; then nothing, ever.
  days.Claim(save, kMonday + 4, false);
  EXPECT_EQ(save.WheelData, std::vector<WheelType>{WheelType::bike_2});
  EXPECT_EQ(save.UsedWheel, WheelType::Origin);
  for (int later : {kMonday + 5, kMonday + 400}) EXPECT_FALSE(days.Claimable(save, later));
  EXPECT_TRUE(days.Datas[2].IsClaimed(save));
}

TEST(DailyReward, AClaimByAdLeavesTheDaySoTheNextDayIsClaimableAtOnce) {
  DailyRewardData days = ThreeDays();
  SaveData save;
  days.Claim(save, kMonday, true);
  // Day keeps its starting 0, so the same calendar day is still open for an ordinary claim.
  EXPECT_EQ(save.Day, 0);
  EXPECT_EQ(save.CountItemClaimed, 1);
  ASSERT_TRUE(days.Claimable(save, kMonday));
  EXPECT_EQ(days.GetDayClaimable(save, kMonday), 1);
  days.Claim(save, kMonday, false);
  EXPECT_EQ(save.Coin, 125);
  EXPECT_FALSE(days.Claimable(save, kMonday));
}

TEST(DailyReward, AClockSetBackNeverGrantsASecondClaim) {
  DailyRewardData days = ThreeDays();
  SaveData save;
  days.Claim(save, kMonday, false);
  for (int back : {kMonday - 1, kMonday - 30, 1}) EXPECT_FALSE(days.Claimable(save, back)) << back;
  // A claim made with the clock run ahead holds until that day has passed.
  days.Claim(save, kMonday + 10, false);
  // Later than the first claim but before the latest, which is the one that counts.
  EXPECT_FALSE(days.Claimable(save, kMonday + 1));
  EXPECT_FALSE(days.Claimable(save, kMonday + 10));
  EXPECT_TRUE(days.Claimable(save, kMonday + 11));
}

TEST(ItemReward, AVehicleWonTwiceIsListedOnce) {
  SaveData save;
  Vehicle(WheelType::bike_3).Claim(save);
  Vehicle(WheelType::bike_3).Claim(save);
  EXPECT_EQ(save.WheelData, std::vector<WheelType>{WheelType::bike_3});
  ItemReward{RewardType::Character, "skin", 0, 2}.Claim(save);
  EXPECT_EQ(save, [] {
    SaveData s;
    s.WheelData = {WheelType::bike_3};
    return s;
  }()) << "a skin prize grants nothing yet";
}

// The fixed seed makes the counts repeatable. at() throws on a slot outside 0 to 2, where [] would
// write past the array.
std::array<int, 3> Draws(const LuckySpinData& spin, int n) {
  std::mt19937 random(42);
  std::array<int, 3> wins{};
  for (int i = 0; i < n; ++i) ++wins.at(static_cast<size_t>(spin.GetId(random)));
  return wins;
}

TEST(LuckySpin, SlotsWinByTheirRelativeWeights) {
  LuckySpinData spin{{{Coins(10), 1, {}}, {Coins(20), 1, {}}, {Coins(30), 2, {}}}};
  // Weights 1, 1 and 2 add up to 4, so the shares are 1/4, 1/4 and 2/4: about 4000 wins for the
  // last slot, give or take 160.
  std::array<int, 3> wins = Draws(spin, 8000);
  EXPECT_NEAR(wins[2] / 8000.0, 0.5, 0.02);
  EXPECT_NEAR(wins[0] / 8000.0, 0.25, 0.02);

  spin.Datas[1].Percent = 0;
  EXPECT_EQ(Draws(spin, 4000)[1], 0) << "a slot of weight 0 never wins";
}

TEST(LuckySpin, AnOwnedVehiclePaysItsReplacement) {
  LuckySpinItemData slot{Vehicle(WheelType::bike_5), 1, Coins(500)};
  SaveData save;
  EXPECT_EQ(slot.EffectiveReward(save).type, RewardType::Wheel);
  // Being listed in WheelData is what makes a vehicle owned; the same slot then pays its 500
  // coins.
  save.WheelData.push_back(WheelType::bike_5);
  EXPECT_EQ(slot.EffectiveReward(save).Value, 500);
  LuckySpinItemData origin{Vehicle(WheelType::Origin), 1, Coins(5)};
  EXPECT_EQ(origin.EffectiveReward(save).type, RewardType::Wheel)
      << "a default vehicle is never in the list, so never counts as owned";
}

}  // namespace
