/*
 * Plays the lucky wheel through the home screen and checks where it stops, what it pays and when
 * it may be spun. Tests open the popup with Open, choose the winner by rewriting the slot
 * percentages in the live data, and then spin with the free button or an ad. SpinTo bundles these
 * steps and returns once the wheel has stopped, before the prize is shown, so tests run the clock
 * further before they look at the reward frame. Results are read from the save, the screen texts
 * and the debug log.
 */
#include <cmath>

#include "RewardScreens.h"
#include "platform/engine/Log.h"
#include "platform/ui/RectTransform.h"
#include "rewards/LuckyItemView.h"

namespace {

class LuckySpinTest : public rewardstest::RewardScreens {
 protected:
  void Open() {
    Tap("PanelHome/btnSpin");
    vm.Run(0.5);
  }
  /// Only slot `k` can win.
  void Rig(int k) {
    for (size_t i = 0; i < Spin().data.Datas.size(); ++i)
      Spin().data.Datas[i].Percent = static_cast<int>(i) == k ? 1.0f : 0.0f;
  }
  /// Spins by the free button (made free again) and waits for the prize.
  void SpinTo(int k) {
    Rig(k);
    // The free day is cleared before ShowSpinFrame so that the refreshed popup offers btnSpin, not
    // the ad button, however many spins the test has made.
    Save().FreeDay = 0;
    Spin().ShowSpinFrame();
    vm.Frame();
    Tap("PanelLuckyPopup/btnSpin");
    // The limit of 900 frames turns a wheel that never stops into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 900 && (Spin().IsStopping || Spin().IsSpinning); ++i) vm.Frame();
    // An ASSERT in a helper leaves only the helper, so the calling test goes on with the failure
    // recorded.
    ASSERT_FALSE(Spin().IsStopping);
  }
  /// Where slot `k`'s view sits on screen, degrees counter-clockwise from
  /// the wheel's right, in [0, 360).
  float SlotOnScreen(int k) {
    engine::Vec2 c = Spin().wheel->CanvasCenter();
    engine::Vec2 p = Spin()
                         .luckyItems[static_cast<size_t>(k)]
                         ->GetComponent<ui::RectTransform>()
                         ->CanvasCenter();
    // Canvas y grows downwards here, so it is subtracted the other way round: a view 100 above the
    // centre gives atan2(100, 0), which is 90 degrees.
    float a = std::atan2(c.y - p.y, p.x - c.x) * 180.0f / 3.14159265f;
    // atan2 yields -180 to 180, so a view at -45 is reported as 315.
    return a < 0 ? a + 360 : a;
  }
};

TEST_F(LuckySpinTest, TheWheelStopsWithTheDrawnSlotUnderThePointer) {
  StartPlayed();
  Open();
  // The coast after the jump to slot k's angle: the speed reached, reduced step by step.
  float R = -10;
  while (R < Spin().r) R += 0.5f;
  double coast = 0;
  // Adds the angle of each slowing step until the speed would fall below zero; with R = 3 and
  // Reduce = 1 that is 2 + 1 + 0 = 3 degrees.
  for (int k = 1; R - k * Spin().Reduce >= 0; ++k) coast += R - k * Spin().Reduce;
  for (int k : {0, 3, 6, 7}) {
    SpinTo(k);
    // Slots lie 45 degrees apart, and the sum is wrapped as the wheel's angle is: slot 7 with a
    // coast of 100 gives 415, so 55.
    double expected = std::fmod(45.0 * k + coast, 360.0);
    EXPECT_NEAR(Spin().WheelAngle(), expected, 0.5) << "slot " << k;
    // The tolerance is half a slot's width, so no neighbouring slot can pass.
    EXPECT_NEAR(SlotOnScreen(k), 90, 22.5) << "slot " << k << " ends under the pointer at the top";
  }
}

TEST_F(LuckySpinTest, TheTickSoundsEvery45DegreesNotEveryStep) {
  StartPlayed();
  // Shorter than a frame, so no tick waits for a voice; each is counted as logged.
  audio::AudioClip tick{"tick", {}, 0.001};
  Open();
  Spin().clip = &tick;
  Rig(2);
  engine::LogCapture log;
  Tap("PanelLuckyPopup/btnSpin");
  double turned = 0;
  float last = Spin().WheelAngle();
  int steps = 0;
  while (Spin().IsSpinning || Spin().IsStopping) {
    // Read before the frame, so that only the frame in which the flag goes from false to true is
    // left out of the sum.
    bool snapped = Spin().IsSpinToStart;
    vm.Frame();
    ++steps;
    float now = Spin().WheelAngle();
    // Wraps the difference into -180 to 180, so passing zero is not counted as almost a full turn:
    // from 350 to 10 gives -340 + 540 = 200, less 180 is 20.
    float d = std::fmod(now - last + 540.0f, 360.0f) - 180.0f;
    // The jump to the drawn slot is not turning.
    if (snapped || !Spin().IsSpinToStart) turned += std::fabs(d);
    last = now;
  }
  int ticks = 0;
  for (const std::string& line : log.Texts(engine::LogLevel::Debug))
    ticks += line == "sound: tick channel=effects";
  EXPECT_GT(ticks, 40);
  EXPECT_LT(ticks, steps / 2);
  // One tick is due for each 45 degrees; 3600 degrees turned would allow 80 ticks, give or take
  // 12.
  EXPECT_NEAR(ticks, turned / 45.0, turned / 45.0 * 0.15);
}

TEST_F(LuckySpinTest, ANewVehicleIsWonAndEquippedAnOwnedOnePaysItsReplacement) {
  StartPlayed();
  Open();
  SpinTo(2);  // bike_5
  vm.Run(1.6);
  EXPECT_EQ(Save().WheelData, std::vector<WheelType>{WheelType::bike_5});
  ASSERT_TRUE(Shown("PanelLuckyPopup/btnEquip"));
  EXPECT_EQ(Text("PanelLuckyPopup/txtEquip"), "装备");
  EXPECT_FLOAT_EQ(Spin().IconReward->transform().localScale().x, 3);
  EXPECT_EQ(Save().UsedWheel, WheelType::Origin);
  Tap("PanelLuckyPopup/btnEquip");
  EXPECT_EQ(Save().UsedWheel, WheelType::bike_5);
  EXPECT_EQ(Text("PanelLuckyPopup/txtEquip"), "已装备");
  EXPECT_FALSE(Interactable("PanelLuckyPopup/btnEquip"));
  EXPECT_EQ(Spin().luckyItems[2]->icon->sprite, ui::Sprite::Find("coin"))
      << "the slot now shows its replacement";

  Tap("PanelLuckyPopup/btnCloseRewardFrame");
  vm.Run(1);
  Open();
  // Read after the first prize is closed, so the difference below belongs to the second spin
  // alone.
  int64_t coins = Coins();
  SpinTo(2);
  vm.Run(1.6);
  EXPECT_EQ(Coins(), coins + 500);
  EXPECT_EQ(Save().WheelData.size(), 1u);
  EXPECT_FALSE(Shown("PanelLuckyPopup/btnEquip"));
  EXPECT_FLOAT_EQ(Spin().IconReward->transform().localScale().x, 2);
}

TEST_F(LuckySpinTest, ThePrizeIsPaidWithTheSpinAndTheCounterCountsItWhenItShows) {
  StartPlayed();
  Open();
  int64_t coins = Coins();
  SpinTo(4);  // 200 coins
  EXPECT_EQ(Coins(), coins + 200);
  EXPECT_EQ(Text("PanelLuckyPopup/CoinCount"), std::to_string(coins)) << "not told before it shows";
  vm.Run(1.6);
  Tap("PanelLuckyPopup/btnCloseRewardFrame");
  vm.Run(2);
  EXPECT_FALSE(Spin().IsShowing);
  EXPECT_EQ(Coins(), coins + 200) << "paid once";
  Open();
  EXPECT_EQ(Text("PanelLuckyPopup/CoinCount"), std::to_string(coins + 200));
}

TEST_F(LuckySpinTest, OneFreeSpinPerCalendarDayThenSpinsForAnAd) {
  SetDate(20);
  StartPlayed();
  EXPECT_TRUE(Shown("PanelHome/SpinNoti"));
  Open();
  Rig(0);
  Tap("PanelLuckyPopup/btnSpin");
  EXPECT_FALSE(Shown("PanelHome/SpinNoti"));
  EXPECT_FALSE(Interactable("PanelLuckyPopup/btnClose")) << "no leaving mid-spin";
  // Called directly because the button may be blocked during a spin; a second accepted spin would
  // make the 20 coins of slot 0 into 40.
  Spin().DoSpin();
  vm.Run(12);
  EXPECT_EQ(Coins(), 20) << "a second call during the spin is ignored";
  Tap("PanelLuckyPopup/btnCloseRewardFrame");
  vm.Run(1);

  SetDate(19);
  Open();
  EXPECT_FALSE(Shown("PanelLuckyPopup/btnSpin")) << "a clock set back grants no free spin";
  ASSERT_TRUE(Shown("PanelLuckyPopup/btnSpinByAds"));
  // Only the beginning is compared, as the rest of the text depends on the time left.
  EXPECT_EQ(Text("PanelLuckyPopup/textResetIn").rfind("免费旋转刷新于：", 0), 0u);
  QueueRewarded(sdk::ShowOutcome::RewardWithheld);
  Tap("PanelLuckyPopup/btnSpinByAds");
  vm.Run(8);
  EXPECT_FALSE(Spin().IsStopping) << "an ad not watched to the end spins nothing";
  QueueRewarded(sdk::ShowOutcome::Complete);
  Tap("PanelLuckyPopup/btnSpinByAds");
  vm.Run(20);
  EXPECT_EQ(Coins(), 40);
  Tap("PanelLuckyPopup/btnCloseRewardFrame");
  vm.Run(1);
  // Midnight is only 12 hours after the noon of the first free spin, so the change of date is what
  // counts, not 24 hours passed.
  SetDate(21, 0);
  Open();
  EXPECT_TRUE(Shown("PanelLuckyPopup/btnSpin")) << "a new day, a new free spin";
}

}  // namespace
