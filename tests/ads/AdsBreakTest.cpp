/*
 * Follows the automatic ad break through simulated time: the wait for the capping time, a
 * three-second countdown, the interstitial, and the timer's stop and restart around it. A second
 * case checks that the timer stays unset without the rating flag.
 */
#include <gtest/gtest.h>

#include "ads/AdsBreak.h"
#include "ads/AdsFixture.h"

namespace {

class AdsBreakTest : public adstest::AdsFixture {};

TEST_F(AdsBreakTest, CountsDownAfterTheCappingTimeThenRequestsASpecialInterstitial) {
  SetRemote("inter_ad_special_on_off", true);
  SetRemote("inter_ads_separate_capping_time_on_off", true);
  SetRemoteLong("inter_ad_special_capping_time", 90);
  // Two are already counted, so the next one is the third and its event name ends in 3.
  AdsManager::SetCountInterSpecialShowed(2);
  Start();
  AdsBreak* adsBreak = AdsBreak::Instance;
  ASSERT_TRUE(adsBreak);
  double start = engine::Time::RealtimeSinceStartup();
  adsBreak->StartAutoShowAd();
  adsBreak->StartAutoShowAd();
  Forget();
  FrameAt(start + 89.9);
  EXPECT_FALSE(adsBreak->Panel->activeSelf());
  FrameAt(start + 90.0);
  EXPECT_TRUE(adsBreak->Panel->activeSelf());
  EXPECT_EQ(adsBreak->TimeText(), "3");
  // With 0.1 s left the text still reads 1, so the remaining time is rounded up; the next 0.2 s
  // passes the end.
  vm.Run(2.9);
  EXPECT_EQ(adsBreak->TimeText(), "1");
  EXPECT_TRUE(TakeEvents().empty()) << "one timer only, nothing requested yet";
  vm.Run(0.2);
  EXPECT_FALSE(adsBreak->Panel->activeSelf());
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{
                              "sum_ad_inter_special_displayed_3", "inters_call_show",
                              "inters_passed_capping_time", "inters_available", "inters_displayed",
                              "ad_impression_mediation", "ad_revenue_sdk"}));
  EXPECT_TRUE(ads->IsInterAutoShow());
  EXPECT_FALSE(adsBreak->IsTimerSet()) << "a displayed interstitial stops the timer";
  vm.Run(3.5);
  EXPECT_TRUE(adsBreak->IsTimerSet()) << "and its close starts it again";
}

TEST_F(AdsBreakTest, DoesNothingBeforeTheRatingFlag) {
  SetRemote("inter_ad_special_on_off", true);
  // The remote switch above is on, so only this flag holds the break back.
  PanelRating::SetIsCallShowRate(false);
  Start();
  AdsBreak::Instance->StartAutoShowAd();
  EXPECT_FALSE(AdsBreak::Instance->IsTimerSet());
}

}  // namespace
