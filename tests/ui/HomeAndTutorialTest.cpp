/*
 * Plays through the first launch, the home screen and the level list of the full game scene,
 * acting by taps on named elements. A test starts either with the tutorials pending (StartGame) or
 * with a chosen progress (StartPlayed), then checks which elements are shown, which are
 * interactable and which level is current. Some tests write to the save record after the start, so
 * the screen that reads it must be opened afterwards.
 */
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "ui/GameFixture.h"
#include "ui/PanelHome.h"
#include "ui/UILevelItem.h"

namespace {

using HomeAndTutorialTest = uitest::GameFixture;

TEST_F(HomeAndTutorialTest, AFirstLaunchPlaysTheTutorialAndThenOnlyTheShopIsOpenAtHome) {
  StartGame();
  EXPECT_FALSE(Shown("PanelHome/btnPlay"));
  EXPECT_TRUE(Shown("PanelGamePlay/btnPause"));
  EXPECT_EQ(CzLevel(), 0);
  Tap("PanelGamePlay/btnPause");
  EXPECT_FALSE(Interactable("PanelPause/btnBack2Home"));
  EXPECT_FALSE(Interactable("PanelPause/btnSkipLevel"));
  // The button is not interactable, yet it is tapped as well, to prove that the touch itself has
  // no effect.
  Tap("PanelPause/btnBack2Home");
  EXPECT_TRUE(PanelPause::IsShow) << "home is refused during the tutorial";
  Tap("PanelPause/btnClose");
  vm.Run(1);

  WinAndWait();
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "25");
  EXPECT_EQ(Text("PanelWinLose/txtWinLevel"), "教程关卡");
  EXPECT_TRUE(Shown("PanelWinLose/HandHome"));
  EXPECT_FALSE(Interactable("PanelWinLose/btnNext"));
  Tap("PanelWinLose/btnRePlay");
  vm.Run(1);
  EXPECT_TRUE(PanelWinLose::IsShow) << "only home works while the shop tutorial is pending";
  Tap("PanelWinLose/btnBackHome");
  vm.Run(1);
  EXPECT_EQ(Coins(), 25);
  ASSERT_TRUE(Shown("PanelHome/HandShop"));
  for (const char* button : {"btnPlay", "btnSelectMap", "btnDaily", "btnSpin"})
    EXPECT_FALSE(Interactable(std::string("PanelHome/") + button)) << button;
  Tap("PanelHome/btnPlay");
  Tap("PanelHome/btnSelectMap");
  // Longer than the three seconds after which the idle hint would normally appear, so its absence
  // below means something.
  vm.Run(4);
  EXPECT_TRUE(Shown("PanelHome/btnPlay"));
  EXPECT_FALSE(UIManager::Instance->Get<PanelHome>().IsHandPlayActive()) << "no idle hint";
  EXPECT_FALSE(Shown("PanelLevel/btnBack"));
}

TEST_F(HomeAndTutorialTest, TheTutorialsLossReadsLevelTut) {
  StartGame();
  Die();
  vm.Run(2.5);
  EXPECT_EQ(Text("PanelWinLose/txtLoseLevel"), "Level Tut");
  EXPECT_TRUE(Shown("PanelWinLose/HandHome"));
}

TEST_F(HomeAndTutorialTest, PlayContinuesAfterTheHighestCompletedAndStaysOnTheLast) {
  StartPlayed(4);
  Tap("PanelHome/btnPlay");
  // The highest completed map is 4, so play picks 4 + 1 = 5.
  EXPECT_EQ(CzLevel(), 5);
  EXPECT_EQ(MapController::Instance->czIndexMap, 5);
  // Home in the level overlay leads to the level list, so a second step back is needed to reach
  // the home screen.
  Tap("PanelGamePlay/btnHome");
  vm.Run(1);
  Tap("PanelLevel/btnBack");
  vm.Run(1);
  // One past 40 would be 41, but the level expected is the last map index, CountMap() - 1.
  DataManager::Instance->SaveData.MaxMapCompleted = 40;
  Tap("PanelHome/btnPlay");
  EXPECT_EQ(CzLevel(), MapController::Instance->CountMap() - 1);
}

TEST_F(HomeAndTutorialTest, TheListOpensUpToOnePastTheBestFlagsPassedMapsAndTakesTouchesAgain) {
  StartPlayed(1);
  // The list now disagrees with the highest completed map, which stays 1. Locks follow the highest
  // map, so 0 to 2 are open; flags follow the list, so map 4 is both locked and flagged.
  DataManager::Instance->SaveData.MapDataSave = {0, 4};
  Tap("PanelHome/btnSelectMap");
  vm.Run(0.5);
  struct Item {
    int index;
    const char* label;
    bool locked, flagged;
  };
  for (Item it :
       {Item{0, "教程", false, true}, Item{1, "1", false, false}, Item{2, "2", false, false},
        Item{3, "3", true, false}, Item{4, "4", true, true}}) {
    std::string item = "Level" + std::to_string(it.index);
    engine::GameObject* o = app::FindScriptTarget(item);
    ASSERT_NE(o, nullptr) << item;
    auto* level = o->GetComponent<UILevelItem>();
    EXPECT_EQ(level->txtLevel->text, it.label);
    EXPECT_EQ(level->lockFrame->gameObject().activeSelf(), it.locked) << item;
    EXPECT_EQ(level->flag->gameObject().activeSelf(), it.flagged) << item;
    EXPECT_EQ(level->btnSelect->interactable, !it.locked) << item;
  }
  Tap("Level3");
  EXPECT_TRUE(Shown("PanelLevel/btnBack")) << "a locked level does not start";
  Tap("Level2");
  vm.Run(0.5);
  EXPECT_EQ(CzLevel(), 2);
  Tap("PanelGamePlay/btnHome");  // the overlay's home goes back to the list
  vm.Run(0.5);
  Tap("Level1");
  vm.Run(0.5);
  EXPECT_EQ(CzLevel(), 1) << "the list takes touches again";
  EXPECT_TRUE(Shown("PanelGamePlay/btnPause"));
}

TEST_F(HomeAndTutorialTest,
       TheProgressLabelCountsThePassedListAndTheIdleHintComesAfterThreeSeconds) {
  StartPlayed(2);
  // Two entries give the "2/" of the label; StartPlayed(2) had recorded three (0, 1 and 2).
  DataManager::Instance->SaveData.MapDataSave = {0, 2};
  // Hiding and showing the screen again makes the label take up the changed record.
  UIManager::Instance->Hide<PanelHome>();
  vm.Run(0.2);
  UIManager::Instance->Show<PanelHome>();
  vm.Run(0.2);
  EXPECT_EQ(Text("PanelHome/txtProgress"),
            "2/" + std::to_string(MapController::Instance->CountMap()));
  // With the 0.2 s above, 3.2 s have passed since the screen was shown.
  vm.Run(3.0);
  EXPECT_TRUE(Shown("PanelHome/HandPlay"));
  // A press without a release is enough to remove the hint.
  Press("PanelHome/btnSelectMap");
  vm.Frame();
  EXPECT_FALSE(Shown("PanelHome/HandPlay"));
}

}  // namespace
