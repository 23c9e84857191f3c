/*
 * Tests when the rating prompt appears and what its stars lead to, and how the offline notice
 * stops and resumes the game. A fake device system replaces the real one, so a test can switch the
 * network by hand and read which addresses were opened. The helpers play whole runs through the
 * result screen, because leaving that screen is what advances the count behind the prompt.
 */
#include "platform/engine/Time.h"
#include "platform/sdk/DeviceServices.h"
#include "ui/GameFixture.h"

namespace {

/// The phone's system as a test sets it: reachability by hand, opened URLs kept.
struct FakeOs : sdk::DeviceOs {
  sdk::NetworkReachability net = sdk::NetworkReachability::ViaLocalAreaNetwork;
  // Points to the fixture's vector, which must be set before OpenUrl is called.
  std::vector<std::string>* opened = nullptr;
  sdk::NetworkReachability Reachability() const override { return net; }
  std::string ApplicationId() const override { return "com.example.rider"; }
  void OpenUrl(const std::string& url) override { opened->push_back(url); }
  void OpenWifiSettings() override {}
};

struct RatingAndNoticeTest : uitest::GameFixture {
  RatingAndNoticeTest() {
    auto fake = std::make_unique<FakeOs>();
    fake->opened = &opened;
    // Taken before the move below, which hands ownership to the device services and leaves fake
    // empty.
    os = fake.get();
    sdk::DeviceServices::Of(vm.engine).SetOs(std::move(fake));
  }
  PanelRating& Rate() { return *UIManager::Instance->Rate; }
  /// A lost run of the current level and its result left by replay.
  void LoseAndReplay() {
    Die();
    vm.Run(2.6);
    ASSERT_TRUE(PanelWinLose::IsShow);
    Tap("PanelWinLose/btnRePlayLose");
    vm.Run(1.0);
  }
  void WinAndNext() {
    WinAndWait();
    Tap("PanelWinLose/btnNext");
    vm.Run(1.0);
  }
  FakeOs* os = nullptr;
  std::vector<std::string> opened;
};

TEST_F(RatingAndNoticeTest, ThePromptComesAtTheRatingLevelAndOnceMoreAtTheSixthClose) {
  // Replaces the 1000 set by the fixture, which keeps the prompt away in other tests.
  SetRemoteLong("level_show_rate", 3);
  StartPlayed(0);
  Tap("PanelHome/btnPlay");  // map 1, level number 2
  LoseAndReplay();
  EXPECT_FALSE(PanelRating::IsCallShowRate());
  // One close has happened and the count reads 2, so it does not start from zero.
  EXPECT_EQ(PanelWinLose::CountShow(), 2);
  EXPECT_FALSE(PanelRating::IsShow);
  WinAndNext();  // the level number after next is 3
  EXPECT_TRUE(PanelRating::IsCallShowRate());
  ASSERT_TRUE(PanelRating::IsShow);
  vm.Frame();
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  Tap("PanelRating/btnLater");
  EXPECT_FALSE(PanelRating::IsShow);
  // Putting the prompt off once does not mark the game as rated, so it may come back.
  EXPECT_FALSE(Rate().IsRated());
  // The next loss brings the count to 3, so it still stood at 2 after the win that raised the
  // prompt. Closes 3, 4 and 5 stay quiet and the sixth shows it again.
  for (int close = 3; close <= 5; ++close) {
    LoseAndReplay();
    EXPECT_EQ(PanelWinLose::CountShow(), close);
    EXPECT_FALSE(PanelRating::IsShow);
  }
  LoseAndReplay();
  EXPECT_EQ(PanelWinLose::CountShow(), 6);
  ASSERT_TRUE(PanelRating::IsShow);
  Tap("PanelRating/btnLater");
  EXPECT_TRUE(Rate().IsRated()) << "the second showing is the last";
  LoseAndReplay();
  EXPECT_FALSE(PanelRating::IsShow);
}

TEST_F(RatingAndNoticeTest, FourStarsAskForFeedbackFiveGoToTheStorePageWhenNoReviewFlowExists) {
  StartPlayed(0);
  UIManager::Instance->ShowRate();
  vm.Frame();
  // Star names count from zero, so Star3 is the fourth star and Star4 the fifth.
  Tap("PanelRating/Star3");
  vm.Run(0.6);
  EXPECT_FALSE(Shown("PanelRating/btnGiveFeedback"));
  Tap("PanelRating/btnRate");
  EXPECT_TRUE(Shown("PanelRating/btnGiveFeedback")) << "below five stars rating asks for feedback";
  EXPECT_TRUE(opened.empty());
  Tap("PanelRating/btnNoThanks");
  EXPECT_FALSE(PanelRating::IsShow);
  EXPECT_TRUE(Rate().IsRated());

  // The first half of the test left the game marked as rated; this clears the mark before the
  // prompt is shown again.
  Rate().SetIsRated(false);
  UIManager::Instance->ShowRate();
  vm.Frame();
  Tap("PanelRating/Star4");
  vm.Run(0.8);  // five stars light up, then the review is asked for
  // The address ends in the application id that FakeOs returns.
  ASSERT_EQ(opened, (std::vector<std::string>{"market://details?id=com.example.rider"}));
  // The panel is still up right after the store page opens and closes within the next second.
  EXPECT_TRUE(PanelRating::IsShow);
  vm.Run(1.0);
  EXPECT_FALSE(PanelRating::IsShow);
  EXPECT_TRUE(Rate().IsRated());
}

TEST_F(RatingAndNoticeTest, WithTheRemoteSwitchOffNoNoticeComes) {
  StartPlayed(0);
  // The switch for the notice is not turned on in this test, so losing the network must have no
  // effect.
  os->net = sdk::NetworkReachability::NotReachable;
  vm.Run(0.2);
  EXPECT_FALSE(PanelNoInternet::IsShow);
}

TEST_F(RatingAndNoticeTest, TheNoticeCoversTheGameAndStopsTimeUntilANetworkReturns) {
  SetRemote("offline_play_on_off", true);
  StartPlayed(0);
  Tap("PanelHome/btnPlay");
  os->net = sdk::NetworkReachability::NotReachable;
  vm.Frame();
  vm.Frame();
  EXPECT_TRUE(Shown("PanelNoInternet/btnOk"));
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
  // A mobile network ends the notice as well, although the connection lost was a local one.
  os->net = sdk::NetworkReachability::ViaCarrierDataNetwork;
  vm.Frame();
  vm.Frame();
  EXPECT_FALSE(Shown("PanelNoInternet/btnOk"));
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
