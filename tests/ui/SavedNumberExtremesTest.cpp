#include <cstdint>
#include <limits>
#include <string>

#include "rewards/RewardScreens.h"
#include "ui/PanelLevel.h"
#include "ui/UILevelItem.h"

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();

// Every number of the saved progress, and every counter kept beside it, at
// one end of its type's range, as an edited save file can hold them; then a
// walk through each screen that reads them.
class SavedNumberExtremes : public rewardstest::RewardScreens,
                            public ::testing::WithParamInterface<bool> {
 protected:
  bool High() const { return GetParam(); }
  int32_t End() const { return High() ? kIntMax : kIntMin; }

  void StoreAtTheEnd() {
    store::SaveStore& saves = store::SaveStore::Current();
    nlohmann::json record = SaveData{};
    for (const char* field : {"Level", "MaxMapCompleted", "Day", "CountItemClaimed", "FreeDay"})
      record[field] = End();
    record["Coin"] =
        High() ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    record["MapDataSave"] = {End(), 3};
    saves.SetRecord(DataManager::KEYDATA, record);
    for (const store::TypedKey<int32_t>& key :
         {SaveKeys::MapBounsLevel, SaveKeys::CountPlayGame, SaveKeys::CountInterShowed,
          SaveKeys::CountInterSpecialShowed, SaveKeys::CountOpenGame, SaveKeys::DaysPlayed,
          SaveKeys::HighLevel, SaveKeys::ControlSize})
      saves.SetInt(key.name, End());
    saves.Set(SaveKeys::IsTutorial, false);
    saves.Set(SaveKeys::IsTutShop, false);
  }

  int LastMap() const { return MapController::Instance->CountMap() - 1; }
  UILevelItem& Item(int index) {
    return *UIManager::Instance->Get<PanelLevel>().items[static_cast<size_t>(index)];
  }
};

TEST_P(SavedNumberExtremes, EveryScreenThatReadsThemWorksAndNoCounterWraps) {
  StoreAtTheEnd();
  // Every close of a result screen counts towards the rating prompt.
  PanelRating::SetIsCallShowRate(true);
  StartGame();

  // Home: play goes on after the highest completed map, held at the last.
  ASSERT_TRUE(Shown("PanelHome/btnPlay"));
  EXPECT_EQ(Text("PanelHome/txtProgress"),
            std::to_string(High() ? 2 : 1) + "/" + std::to_string(LastMap() + 1));
  Tap("PanelHome/btnPlay");
  vm.Run(0.5);
  EXPECT_EQ(CzLevel(), High() ? LastMap() : 0);
  EXPECT_EQ(MapController::Instance->czIndexMap, CzLevel());

  // The level list: all open, or only the tutorial.
  Tap("PanelGamePlay/btnHome");
  vm.Run(0.5);
  ASSERT_TRUE(Shown("PanelLevel/btnBack"));
  for (int index = 0; index <= LastMap(); ++index)
    EXPECT_EQ(Item(index).btnSelect->interactable, High() || index == 0) << "item " << index;

  // A first win of the tutorial pays and counts one more close, held at the top.
  Tap("Level0");
  vm.Run(0.5);
  ASSERT_EQ(CzLevel(), 0);
  WinAndWait();
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "25");
  Tap("PanelWinLose/btnNext");
  vm.Run(1.5);
  EXPECT_EQ(PanelWinLose::CountShow(), High() ? kIntMax : 1);
  EXPECT_EQ(Coins(), High() ? std::numeric_limits<int64_t>::max()
                            : std::numeric_limits<int64_t>::min() + 25);
  EXPECT_EQ(CzLevel(), 1);
  EXPECT_EQ(DataManager::Instance->SaveData.MaxMapCompleted, High() ? kIntMax - 1 : 0);

  // Home again, and the daily reward, the lucky spin and the shop it opens.
  Tap("PanelGamePlay/btnHome");
  vm.Run(0.5);
  Tap("PanelLevel/btnBack");
  vm.Run(1);
  ASSERT_TRUE(Shown("PanelHome/btnDaily"));
  EXPECT_EQ(Shown("PanelHome/DailyNoti"), !High()) << "a claim on a day after the saved one";
  EXPECT_EQ(Shown("PanelHome/SpinNoti"), !High()) << "a spin on a day after the saved one";
  Tap("PanelHome/btnDaily");
  vm.Run(0.5);
  EXPECT_EQ(Interactable("PanelDailyReward/btnClaim"), !High());
  Tap("PanelDailyReward/btnClose");
  vm.Run(0.5);
  Tap("PanelHome/btnSpin");
  vm.Run(0.5);
  EXPECT_TRUE(Shown("PanelLuckyPopup/btnClose"));
  Tap("PanelLuckyPopup/btnClose");
  vm.Run(0.5);
  OpenShop();
  EXPECT_TRUE(Shown("PanelShop/btnBack"));
}

INSTANTIATE_TEST_SUITE_P(Ends, SavedNumberExtremes, ::testing::Bool(),
                         [](const auto& end) { return end.param ? "Highest" : "Lowest"; });

}  // namespace
