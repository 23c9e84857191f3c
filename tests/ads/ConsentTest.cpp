/*
 * Checks how the consent step decides when the ad SDKs start and when game time runs. The fixture
 * stores an obtained consent, which lets the SDKs start at once; FirstLaunch deletes it, and time
 * then stands still until an answer comes or 30 real seconds have passed. Results are read from
 * the time scale, the static initialization flag and the log, so a log capture is opened before
 * the step it has to record.
 */
#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "ads/GoogleMobileAdsConsentController.h"
#include "ads/GoogleMobileAdsController.h"

namespace {

using Orvanel::GoogleMobileAds::GoogleMobileAdsConsentController;
using Orvanel::GoogleMobileAds::GoogleMobileAdsController;

class ConsentTest : public adstest::AdsFixture {
 protected:
  /// A first launch: nothing stored, the consent SDK answers after `latency`.
  void FirstLaunch(double latency) {
    // The fixture's constructor has already stored a consent, so it has to be deleted before Start
    // reads it.
    store::SaveStore::Current().DeleteKey(sdk::LocalConsentSdk::kStatusKey);
    config.consent.latencySeconds = latency;
  }
  static int Count(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    // Counts only lines equal to the whole text, so a longer message containing it does not raise
    // the number.
    for (const auto& line : log.Lines()) n += line.text == text;
    return n;
  }
};

TEST_F(ConsentTest, ConsentGivenBeforeStartsBothSdksOnceBeforeTheConsentStepEnds) {
  engine::LogCapture log;
  config.consent.latencySeconds = 2.0;
  Start();
  // Only the half second in Start has passed, well short of the 2 s answer.
  EXPECT_EQ(GoogleMobileAdsController::_isInitialized, std::optional<bool>(true))
      << "started at once, not after the 2 s consent answer";
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  vm.Run(3.0);
  EXPECT_TRUE(log.Contains("Obtained")) << "the consent step ended";
  // The answer arriving later must not initialize the network a second time.
  EXPECT_EQ(Count(log, "Initializing the ad network."), 1);
  EXPECT_EQ(Count(log, "The ad network initialized."), 1);
}

TEST_F(ConsentTest, AFirstLaunchFreezesTimeUntilTheFormIsAnsweredThenStartsTheSdks) {
  FirstLaunch(1.0);
  engine::LogCapture log;
  Start();
  // Half a second in, the answer due after 1 s is still open.
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // Tests that the optional is empty, which is not the same as holding false.
  EXPECT_FALSE(GoogleMobileAdsController::_isInitialized);
  vm.Run(2.5);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_EQ(GoogleMobileAdsController::_isInitialized, std::optional<bool>(true));
  EXPECT_TRUE(log.Contains("Obtained"));
  EXPECT_TRUE(GoogleMobileAdsConsentController::Instance->CanRequestAds());
  EXPECT_TRUE(GoogleMobileAdsConsentController::Instance->PrivacyButtonStatus());
}

TEST_F(ConsentTest, WithNoAnswerTimeMovesAgainAfterThirtyRealSeconds) {
  FirstLaunch(100.0);
  Start();
  // With the half second in Start this makes 29.5 s, just short of the limit; the next run brings
  // it to 31 s.
  vm.Run(29.0);
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  vm.Run(1.5);
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  EXPECT_FALSE(GoogleMobileAdsController::_isInitialized) << "no ads without an answer";
}

TEST_F(ConsentTest, AFailedUpdateOrARefusalStillStartsTheAdSdks) {
  struct Case {
    bool fails;
    bool granted;
    const char* logged;
  };
  for (Case c : {Case{true, true,
                      "Failed to gather consent with error: Consent information "
                      "could not be updated."},
                 Case{false, false, "Required"}}) {
    FirstLaunch(0.5);
    config.consent.granted = c.granted;
    // The config is shared by both cases, so the first one's error must be cleared before the
    // refusal is tried.
    config.consent.updateError.reset();
    if (c.fails) config.consent.updateError = ads::kConsentUpdateError;
    engine::LogCapture log;
    Start();
    vm.Run(2.0);
    EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
    EXPECT_EQ(GoogleMobileAdsController::_isInitialized, std::optional<bool>(true)) << c.logged;
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    // Removes the ads object so that the next case's Start builds a new one, and the frame after
    // it lets the removal take effect.
    vm.engine.Destroy(vm.engine.Find("Ads"));
    vm.Frame();
  }
}

TEST_F(ConsentTest, ThePrivacyButtonFollowsTheSdkAndEveryChangeIsAnnounced) {
  config.consent.privacyOptionsRequired = false;
  int announced = 0;
  // Subscribed before Start to hear the announcement made at the scene start.
  GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Subscribe(this,
                                                                          [&] { ++announced; });
  Start();
  vm.Run(1.0);
  EXPECT_FALSE(GoogleMobileAdsConsentController::Instance->PrivacyButtonStatus());
  EXPECT_GE(announced, 2) << "at the scene start and after the update";
  engine::LogCapture log;
  GoogleMobileAdsController::Instance->OpenPrivacyOptions();
  vm.Run(1.0);
  EXPECT_TRUE(
      log.Contains("Failed to show consent privacy form with error: privacy options "
                   "are not required"));
  // The event is static and the callback refers to a local counter, so it must be gone before the
  // test returns.
  GoogleMobileAdsConsentController::OnChangePrivacyButtonStatus.Unsubscribe(this);
}

}  // namespace
