#include <algorithm>

#include "RewardScreens.h"
#include "platform/store/SaveStore.h"

// A kill leaves in the store what the last write put there, so reading the
// stored record after each frame is what a reopened game would find.
namespace {

class PrizeSavedTest;

struct PaidTap {
  const char* name;
  /// Brings the screen up with the tap's button showing.
  void (PrizeSavedTest::*open)();
  const char* tap;
  /// The prize paid and what paid for it spent, from `before` to `after`.
  bool (*paid)(const SaveData& before, const SaveData& after);
};

class PrizeSavedTest : public rewardstest::RewardScreens,
                       public ::testing::WithParamInterface<PaidTap> {
 public:
  SaveData Stored() {
    return store::SaveStore::Current().GetRecord(DataManager::KEYDATA)->get<SaveData>();
  }
  void OpenSpinOn(int slot) {
    Tap("PanelHome/btnSpin");
    vm.Run(0.5);
    for (size_t i = 0; i < Spin().data.Datas.size(); ++i)
      Spin().data.Datas[i].Percent = static_cast<int>(i) == slot ? 1.0f : 0.0f;
  }
  void OpenSpinForCoins() { OpenSpinOn(4); }
  void OpenSpinForAVehicle() { OpenSpinOn(2); }
  void OpenDaily() {
    Tap("PanelHome/btnDaily");
    vm.Run(0.5);
  }
  void OpenShopOnTheTitan() {
    Save().UpdateCoin(600);
    OpenShop();
    Tap("Skin3");
    vm.Run(1.1);
  }
};

bool Owns(const SaveData& s, WheelType w) {
  return std::find(s.WheelData.begin(), s.WheelData.end(), w) != s.WheelData.end();
}

TEST_P(PrizeSavedTest, TheTapWritesThePrizeWithWhatPaysForItAndNothingLaterChangesIt) {
  SetDate(10);
  StartPlayed();
  (this->*GetParam().open)();
  vm.Frame();
  SaveData before = Stored();
  ASSERT_EQ(nlohmann::json(before), nlohmann::json(Save())) << "what the opening changed is saved";
  Tap(GetParam().tap);
  // The tap is dispatched after the frame's late hooks; the next frame writes it.
  vm.Frame();
  SaveData after = Stored();
  EXPECT_TRUE(GetParam().paid(before, after)) << nlohmann::json(after).dump();
  // Through the wheel's stop and the prize's showing: a kill at any frame
  // finds the same paid record.
  for (int frame = 0; frame < 360; ++frame) {
    vm.Frame();
    ASSERT_EQ(nlohmann::json(Stored()), nlohmann::json(after)) << "frame " << frame;
  }
  EXPECT_EQ(nlohmann::json(Save()), nlohmann::json(after));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PrizeSavedTest,
    ::testing::Values(
        PaidTap{"SpinForCoins", &PrizeSavedTest::OpenSpinForCoins, "PanelLuckyPopup/btnSpin",
                [](const SaveData& b, const SaveData& a) {
                  return a.Coin == b.Coin + 200 && a.FreeDay > b.FreeDay;
                }},
        PaidTap{"SpinForAVehicle", &PrizeSavedTest::OpenSpinForAVehicle, "PanelLuckyPopup/btnSpin",
                [](const SaveData& b, const SaveData& a) {
                  return !Owns(b, WheelType::bike_5) && Owns(a, WheelType::bike_5) &&
                         a.FreeDay > b.FreeDay;
                }},
        PaidTap{"DailyClaim", &PrizeSavedTest::OpenDaily, "PanelDailyReward/btnClaim",
                [](const SaveData& b, const SaveData& a) {
                  return a.Coin == b.Coin + 50 && a.Day > b.Day &&
                         a.CountItemClaimed == b.CountItemClaimed + 1;
                }},
        PaidTap{"ShopPurchase", &PrizeSavedTest::OpenShopOnTheTitan, "ShopControl/BtnBuy",
                [](const SaveData& b, const SaveData& a) {
                  return a.Coin == b.Coin - 600 && a.UsedCharacter == CharacterType::the_Titan &&
                         a.CharacterData == std::vector<CharacterType>{CharacterType::the_Titan};
                }}),
    [](const auto& p) { return p.param.name; });

TEST_F(PrizeSavedTest, AWinIsSavedAtTheFinishAndItsCoinsWhenTheResultScreenCloses) {
  StartPlayed(2);
  Tap("PanelHome/btnPlay");
  WinAndWait();
  EXPECT_EQ(Stored().MaxMapCompleted, 3) << "the map is recorded as it is won";
  int64_t coins = Stored().Coin;
  Tap("PanelWinLose/btnBackHome");
  vm.Frame();
  EXPECT_GT(Stored().Coin, coins) << "the coins are saved as they are credited";
  EXPECT_EQ(nlohmann::json(Stored()), nlohmann::json(Save()));
}

}  // namespace
