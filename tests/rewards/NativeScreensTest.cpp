/*
 * Checks that native ads on the home screen and the spin popup are requested, shown and logged for
 * non-organic players and left out for organic ones. The attribution is put in the store before
 * the game starts, then each screen is opened and both the visible headline and the log are
 * examined.
 */
#include "RewardScreens.h"
#include "ads/NativeAdsUI.h"
#include "core/SaveKeys.h"
#include "platform/engine/Log.h"

namespace {

class NativeScreensTest : public rewardstest::RewardScreens,
                          public ::testing::WithParamInterface<bool> {
 protected:
  /// A played save of a player the attribution found organic or not.
  void StartAs(bool organic) {
    // Both keys must be stored before StartPlayed, since the home screen decides on its ad as the
    // game starts.
    store::SaveStore::Current().Set(SaveKeys::IsCheckedUserOrganic, true);
    store::SaveStore::Current().Set(SaveKeys::IsUserOrganic, organic);
    StartPlayed();
  }
  static int Requests(const engine::LogCapture& log) {
    int n = 0;
    for (const auto& line : log.Lines()) n += line.text == "RequestNativeAd";
    return n;
  }
  int Displayed(const std::string& screen) { return Logged("Displayed_Native_" + screen); }
};

TEST_P(NativeScreensTest, HomeAndTheSpinRequestAndShowANativeAdOnlyForANonOrganicPlayer) {
  bool organic = GetParam();
  engine::LogCapture log;
  StartAs(organic);
  vm.Run(2);
  EXPECT_EQ(Shown("PanelHome/NativeHeadline"), !organic);
  EXPECT_EQ(Displayed("Home"), organic ? 0 : 1);
  // Kept so that the last check counts only the request made by opening the spin popup.
  int before = Requests(log);
  EXPECT_EQ(before, organic ? 0 : 1);

  Tap("PanelHome/btnSpin");
  vm.Run(2);
  EXPECT_EQ(Shown("PanelLuckyPopup/NativeHeadline"), !organic);
  EXPECT_EQ(Text("PanelLuckyPopup/NativeHeadline"), organic ? "(not shown)" : "Test ad");
  EXPECT_EQ(Displayed("Spin"), organic ? 0 : 1);
  EXPECT_EQ(Requests(log) - before, organic ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Players, NativeScreensTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Organic" : "NonOrganic"; });

}  // namespace
