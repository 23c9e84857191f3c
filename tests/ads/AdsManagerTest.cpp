/*
 * Drives the ads manager on scripted local SDKs and the virtual clock, and checks which analytics
 * events and attribution tokens an ad request sends and when its callback runs. Settings, remote
 * values and scripted load outcomes go in first, then Start builds the objects and runs half a
 * second. A test then waits for a loaded ad, usually calls Forget to drop what startup recorded,
 * makes its request and moves the clock past the 1 s load, 3 s close or 5 s play time. The last
 * test builds an engine of its own for each seed instead.
 */
#include <gtest/gtest.h>

#include <random>

#include "ads/AdsFixture.h"
#include "core/SaveKeys.h"
#include "core/SourceDir.h"

using sdk::AdKind;
using sdk::LoadOutcome;
using Strings = std::vector<std::string>;

namespace {

class AdsManagerTest : public adstest::AdsFixture {
 protected:
  /// Requests an ordinary interstitial and counts its completions.
  void Request(const std::string& placement, bool ignoreCapping = false, bool special = false) {
    ads->ShowInterstitial([this] { ++done; }, placement, ignoreCapping, special);
  }
  /// Runs until the mediation interstitial is loaded.
  void WaitReady() {
    // The frame limit turns an ad that never loads into a failed assertion instead of an endless
    // loop.
    for (int i = 0; i < 600 && !Mediation().IsInterstitialReady(config.interstitialAdUnitId); ++i)
      vm.Frame();
    ASSERT_TRUE(Mediation().IsInterstitialReady(config.interstitialAdUnitId));
  }
  // Never reset within a test, so later expectations count the earlier requests too.
  int done = 0;
  std::vector<std::string> errors_;
};

// Each case closes one gate and leaves the other open, which shows that either is enough to stop
// the ad.
struct GateCase {
  const char* name;
  bool rated;
  bool interOn;
};

class InterstitialGate : public AdsManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGate, CompletesAtOnceAndLogsNothing) {
  // These replace the open gates set by the fixture's constructor, and so must come before Start.
  PanelRating::SetIsCallShowRate(GetParam().rated);
  SetRemote("inter_ad_on_off", GetParam().interOn);
  Start();
  // With an ad loaded, only the closed gate can explain why nothing is shown.
  WaitReady();
  Forget();
  engine::LogCapture log;
  Request("Home");
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_TRUE(TakeTokens().empty());
  EXPECT_TRUE(log.Lines().empty());
  // The extra time would reveal an ad that was merely put off to a later frame.
  vm.Run(5);
  EXPECT_FALSE(Surface().IsPresenting());
}

// The case name becomes part of the test name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialGate,
                         ::testing::Values(GateCase{"RatingFlagUnset", false, true},
                                           GateCase{"SwitchedOffRemotely", true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(AdsManagerTest, ShownInterstitialSendsEveryStepAndCompletesWhenHidden) {
  Start();
  WaitReady();
  Forget();
  Request("NextLevel");
  // The flag drops within the request itself, before a frame has run.
  EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame());
  // The display events need this frame; without it the list would end at "inters_available", as in
  // the capping test below.
  vm.Frame();
  EXPECT_EQ(done, 0) << "completes only when the ad is gone";
  EXPECT_EQ(TakeEvents(),
            (Strings{"inters_call_show", "inters_passed_capping_time", "inters_available",
                     "inters_displayed", "sum_ad_inter_displayed_1", "ad_impression_mediation",
                     "ad_revenue_sdk"}));
  EXPECT_EQ(TakeTokens(), (Strings{"INTER_CALL_SHOW", "INTER_PASSED_CAPPING_TIME",
                                   "INTER_AVAILABLE", "INTER_DISPLAYED"}));
  EXPECT_EQ(analytics->events.size(), 0u);
  // Just past the 3.0 s after which the headless ad closes by itself.
  vm.Run(3.1);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
  // The count is checked both in memory and in the save store, because it has to outlast the run.
  EXPECT_EQ(AdsManager::CountInterShowed(), 1);
  EXPECT_EQ(store::SaveStore::Current().Get(SaveKeys::CountInterShowed), 1);
}

TEST_F(AdsManagerTest, AdEventsCarryThePlacementOfTheRequest) {
  Start();
  WaitReady();
  Forget();
  Request("ReplayLevel");
  ASSERT_FALSE(analytics->events.empty());
  // No frame has run since the request, so the first event is the one it sent directly.
  const auto& e = analytics->events.front();
  ASSERT_EQ(e.params.size(), 2u);
  EXPECT_EQ(e.params[0].name, "placement");
  EXPECT_EQ(std::get<std::string>(e.params[0].value), "ReplayLevel");
}

TEST_F(AdsManagerTest, CappingBlocksOrdinaryRequestsUntilThirtySecondsAfterTheClose) {
  // With a real close button the ad stays up until CloseAt, which lets the test fix the closing
  // moment that capping is measured from.
  config.localSdk.headless = false;
  Start();
  WaitReady();
  Request("Home");
  FrameAt(99.0);
  CloseAt(100.0);
  ASSERT_EQ(done, 1);
  EXPECT_FLOAT_EQ(ads->TimeCloseAds(), 100.0f);
  FrameAt(120.0);
  WaitReady();
  Forget();

  // The ad closed at 100.0 and the capping time is 30, so 129.9 is 29.9 s later and still blocked,
  // while 130.0 below is exactly 30 s later and passes. The limit itself is therefore allowed.
  FrameAt(129.9);
  Request("Home");
  EXPECT_EQ(done, 2) << "blocked requests complete at once";
  EXPECT_EQ(TakeEvents(), Strings{"inters_call_show"});
  EXPECT_EQ(TakeTokens(), Strings{"INTER_CALL_SHOW"});
  // A blocked request must not leave the flag down, since no ad will close to raise it again.
  EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());

  FrameAt(130.0);
  Request("Home");
  EXPECT_EQ(TakeEvents(),
            (Strings{"inters_call_show", "inters_passed_capping_time", "inters_available"}));
}

TEST_F(AdsManagerTest, SpecialInterstitialLeavesTheCappingClockAlone) {
  Start();
  WaitReady();
  Request("Home");
  vm.Run(3.5);
  ASSERT_EQ(done, 1);
  float closedAt = ads->TimeCloseAds();
  // Forty seconds is past the ordinary 30 s limit, so the last request below can be blocked only
  // if the special ad restarts the clock.
  FrameAt(closedAt + 40.0);
  WaitReady();
  Request("", true, true);
  EXPECT_TRUE(ads->IsInterAutoShow());
  vm.Run(3.5);
  ASSERT_EQ(done, 2);
  EXPECT_FLOAT_EQ(ads->TimeCloseAds(), closedAt);
  // Leaves time for the next ad's 1 s load. The special ad closed only about 2 s ago, so a clock
  // restarted by it would cap the coming request.
  vm.Run(1.6);
  WaitReady();
  Forget();
  Request("Home");
  EXPECT_EQ(TakeEvents(),
            (Strings{"inters_call_show", "inters_passed_capping_time", "inters_available"}))
      << "an ordinary interstitial may follow at once";
}

// The expected list tells the cases apart; done reaches 2 in all three, because a blocked request
// completes just as a shown one does.
struct CappingCase {
  const char* name;
  bool ignoreCapping;
  bool removeAds;
  Strings expected;
};

class IgnoreCapping : public AdsManagerTest, public ::testing::WithParamInterface<CappingCase> {};

TEST_P(IgnoreCapping, SkipsTheClockButNotRemovedAds) {
  Start();
  WaitReady();
  Request("Home");
  vm.Run(3.5);
  // The second request comes about 2 s after the first ad closed, well inside the 30 s limit, so
  // an uncapped result must come from ignoreCapping.
  vm.Run(1.6);
  WaitReady();
  // Ads are removed only after the first one was shown, so the cases differ in the second request
  // alone.
  if (GetParam().removeAds) AdsManager::RemoveAds();
  Forget();
  Request("Home", GetParam().ignoreCapping);
  vm.Frame();
  EXPECT_EQ(TakeEvents(), GetParam().expected);
  vm.Run(3.5);
  EXPECT_EQ(done, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IgnoreCapping,
    ::testing::Values(CappingCase{"Capped", false, false, {"inters_call_show"}},
                      CappingCase{
                          "Ignored",
                          true,
                          false,
                          {"inters_call_show", "inters_passed_capping_time", "inters_available",
                           "inters_displayed", "sum_ad_inter_displayed_2",
                           "ad_impression_mediation", "ad_revenue_sdk"}},
                      CappingCase{"IgnoredButAdsRemoved", true, true, {"inters_call_show"}}),
    [](const auto& c) { return std::string(c.param.name); });

// Starts from two ads shown, both of them ad breaks. Eight more take the full count from 3 to 10
// and the running total from 1 to 8. The milestones follow the full count: "ad_inter_displayed_9"
// appears, though the running total never gets to 9.
TEST_F(AdsManagerTest, RunningTotalLeavesOutAdBreaksAndMilestonesSkipFourAndSeven) {
  AdsManager::SetCountInterShowed(2);
  AdsManager::SetCountInterSpecialShowed(2);
  Start();
  Strings totals, milestones, milestoneTokens;
  for (int i = 0; i < 8; ++i) {
    WaitReady();
    Forget();
    // Capping is ignored because the rounds follow each other within seconds, far inside the 30 s
    // limit.
    Request("Home", true);
    vm.Run(3.5);
    for (const auto& e : TakeEvents()) {
      if (e.starts_with("sum_ad_inter_displayed_")) totals.push_back(e);
      if (e.starts_with("ad_inter_displayed_")) milestones.push_back(e);
    }
    for (const auto& t : TakeTokens())
      if (t.starts_with("AD_INTER_DISPLAYED_")) milestoneTokens.push_back(t);
  }
  // Index 2 is the third ad of this run: 2 + 3 = 5 shown ever, less the 2 ad breaks, gives 3.
  EXPECT_EQ(totals[2], "sum_ad_inter_displayed_3") << "the fifth ever, after two ad breaks";
  EXPECT_EQ(milestones,
            (Strings{"ad_inter_displayed_3", "ad_inter_displayed_5", "ad_inter_displayed_6",
                     "ad_inter_displayed_8", "ad_inter_displayed_9"}));
  EXPECT_EQ(milestoneTokens,
            (Strings{"AD_INTER_DISPLAYED_3", "AD_INTER_DISPLAYED_5", "AD_INTER_DISPLAYED_6",
                     "AD_INTER_DISPLAYED_8", "AD_INTER_DISPLAYED_9"}));
  EXPECT_EQ(AdsManager::CountInterShowed(), 10);
}

// The remote switch for separate capping is what keeps a special interstitial out of the running
// total; the full count still goes up by one.
TEST_F(AdsManagerTest, SeparatedAdBreakInterstitialIsCountedButNotInTheRunningTotal) {
  SetRemote("inter_ads_separate_capping_time_on_off", true);
  Start();
  WaitReady();
  Forget();
  Request("", true, true);
  vm.Run(3.5);
  Strings events = TakeEvents();
  EXPECT_EQ(std::count_if(events.begin(), events.end(),
                          [](const auto& e) { return e.starts_with("sum_ad_inter_displayed_"); }),
            0);
  EXPECT_EQ(AdsManager::CountInterShowed(), 1);
}

TEST_F(AdsManagerTest, RewardedAdRunsTheCallbackOnTheRewardOnly) {
  Start();
  // Together with the half second in Start this covers the 1 s load of the rewarded ad.
  vm.Run(1.5);
  Forget();
  int rewards = 0;
  ads->ShowRewarded([&] { ++rewards; }, "Getx2Coin");
  EXPECT_EQ(TakeEvents(), (Strings{"rewarded_call_show", "rewarded_available"}));
  // The ad plays for 5.0 s, so the reward must be absent at 4.9 s and present at 5.1 s.
  vm.Run(4.9);
  EXPECT_EQ(rewards, 0);
  vm.Run(0.2);
  EXPECT_EQ(rewards, 1) << "granted when the ad has played";
  EXPECT_EQ(TakeTokens(), (Strings{"REWARD_CALL_SHOW", "REWARD_AVAILABLE", "REWARD_DISPLAYED",
                                   "REWARD_COMPLETED"}));
  vm.Run(1.0);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());

  // Queued outcomes are used up by later shows, so this applies to the next rewarded ad and not to
  // the one already finished.
  Mediation().Script().QueueShow(AdKind::Rewarded, sdk::ShowOutcome::RewardWithheld);
  vm.Run(1.6);
  ads->ShowRewarded([&] { ++rewards; }, "Getx2Coin");
  vm.Run(10);
  EXPECT_EQ(rewards, 1) << "a withheld reward runs nothing";
}

TEST_F(AdsManagerTest, NoRewardedAdAndNoFallBackNeverRunsTheCallback) {
  // Must be queued before Start, because the first rewarded load begins there.
  Mediation().Script().QueueLoad(AdKind::Rewarded, LoadOutcome::NoFill);
  Start();
  vm.Run(1.5);
  int rewards = 0;
  ads->ShowRewarded([&] { ++rewards; }, "SkipLevel");
  vm.Run(10);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame());
}

TEST_F(AdsManagerTest, InterstitialFallBackGrantsTheRewardEvenWithInterstitialsOff) {
  config.isUseInterWhenRewardFailed = true;
  SetRemote("inter_ad_on_off", false);
  Mediation().Script().QueueLoad(AdKind::Rewarded, LoadOutcome::NoFill);
  Start();
  vm.Run(1.5);
  int rewards = 0;
  // Puts the clock on a known value, so the closing time recorded by the fall-back can be compared
  // exactly.
  FrameAt(50.0);
  ads->ShowRewarded([&] { ++rewards; }, "UnLockCharacter");
  // The callback has run before any frame: with interstitials switched off, the fall-back request
  // completes at once, and that completion is what grants the reward.
  EXPECT_EQ(rewards, 1);
  EXPECT_FLOAT_EQ(ads->TimeCloseAds(), 50.0f);
}

TEST_F(AdsManagerTest, BothRewardedFallBacksRunOneAfterTheOther) {
  config.isUseAdmobRewardBackFill = true;
  config.isUseInterWhenRewardFailed = true;
  // Neither mediation ad fills, which leaves the direct network's rewarded ad, loaded by hand
  // below, as the only one that can be shown.
  Mediation().Script().QueueLoad(AdKind::Rewarded, LoadOutcome::NoFill);
  Mediation().Script().QueueLoad(AdKind::Interstitial, LoadOutcome::NoFill);
  Start();
  vm.Run(1.5);
  AdmobManager::Instance->LoadRewarded();
  vm.Run(1.5);
  engine::LogCapture log;
  int rewards = 0;
  ads->ShowRewarded([&] { ++rewards; }, "LuckySpin");
  EXPECT_TRUE(log.Contains("Showing rewarded ad."));
  EXPECT_EQ(rewards, 1) << "the interstitial request ended at once";
  // Outlasts the 5 s play time of the direct-network ad, whose reward runs the same callback a
  // second time.
  vm.Run(6);
  EXPECT_EQ(rewards, 2) << "and the direct-network ad granted its reward";
}

TEST_F(AdsManagerTest, LoadFailuresRetryAfterTwoFourAndEightScaledSeconds) {
  // With no load latency, the gap between a failure and the next request is the retry wait alone.
  config.localSdk.loadLatencySeconds = 0.0;
  // Three failures are scripted; the fourth load falls back to the fixture's fill rate of 1 and
  // succeeds, which ends the retries.
  for (int i = 0; i < 3; ++i)
    Mediation().Script().QueueLoad(AdKind::Interstitial, LoadOutcome::Error);
  std::vector<double> failures, requests;
  // Subscribed before Start so that a failure during startup is recorded too.
  Mediation().Interstitial.OnAdLoadFailedEvent.Subscribe(
      this, [&](const std::string&, const sdk::MediationErrorInfo&) {
        failures.push_back(engine::Time::TimeSinceStart());
      });
  engine::LogCapture log;
  Start();
  // At half speed the two clocks part: waits counted in real time would measure 1, 2 and 4 here
  // instead of 2, 4 and 8.
  engine::Time::SetTimeScale(0.5f);
  // Taken after Start, so the very first request is not mistaken for a retry.
  int seen = log.Count("Load Full Ads");
  // The waits add up to 14 scaled seconds, which are 28 real ones at half speed; the loop has to
  // last longer than that.
  for (int i = 0; i < 60 * 40; ++i) {
    vm.Frame();
    if (log.Count("Load Full Ads") > seen) requests.push_back(engine::Time::TimeSinceStart());
    seen = log.Count("Load Full Ads");
  }
  ASSERT_EQ(failures.size(), 3u);
  ASSERT_EQ(requests.size(), 3u);
  const double expected[] = {2, 4, 8};
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(requests[i] - failures[i], expected[i], 0.01);
  EXPECT_EQ(std::count(attribution->tokens.begin(), attribution->tokens.end(), "INTER_LOAD_FAIL"),
            3);
  EXPECT_TRUE(Mediation().IsInterstitialReady(config.interstitialAdUnitId));
}

/// Random requests against randomly failing SDKs, with and without the direct
/// network's fall-back: every request completes exactly once.
TEST_F(AdsManagerTest, EveryInterstitialRequestCompletesExactlyOnce) {
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A fresh copy for each seed keeps one round's settings out of the next.
    ads::AdsConfig c = config;
    c.localSdk.seed = seed;
    c.localSdk.fillRate = 0.6;
    c.localSdk.loadErrorRate = 0.2;
    c.localSdk.displayFailRate = 0.3;
    c.localSdk.loadLatencySeconds = 0.3;
    c.localSdk.headlessCloseSeconds = 0.7;
    c.isUseAdmobIntersBackFill = seed % 2 == 0;
    enginetest::VirtualEngine w;
    // The store is opened anew for each seed, so the rating flag and remote values have to be set
    // again after it.
    store::SaveStore::OpenInMemory();
    PanelRating::SetIsCallShowRate(true);
    SetRemote("inter_ad_on_off", true);
    // Seeds divisible by 3 cap for 5 s and the others not at all, so both blocked and freely shown
    // requests occur.
    SetRemoteLong("inter_ad_capping_time", seed % 3 ? 0 : 5);
    engine::GameObject* s = w.engine.CreateObject("Services");
    s->AddComponent<services::RemoteConfigControl>(services::RemoteVariableInfoSO::Load(
        SourceDir() + "/assets/config/remote-defaults.json", errors_));
    AdsManager& manager = ads::AddAds(w.engine, c);
    std::vector<int> completions;
    for (int i = 0; i < 60; ++i) {
      int id = static_cast<int>(completions.size());
      // The slot must exist before the request, because a blocked request runs its callback inside
      // the call. Callbacks keep an index and not a pointer, since the vector moves its elements
      // as it grows.
      completions.push_back(0);
      manager.ShowInterstitial([&completions, id] { ++completions[id]; }, "Home", random() % 4 == 0,
                               random() % 5 == 0);
      // Between 0 and 89 frames pass, so a request may also arrive while an earlier ad is loading
      // or still on screen.
      int frames = static_cast<int>(random() % 90);
      for (int f = 0; f < frames; ++f) w.Frame();
    }
    // Gives the last ad, which closes after 0.7 s, time to finish before the counts are read.
    w.Run(5);
    // A 0 here means a lost callback and a 2 a doubled one.
    for (size_t i = 0; i < completions.size(); ++i) ASSERT_EQ(completions[i], 1) << "request " << i;
  }
}

}  // namespace
