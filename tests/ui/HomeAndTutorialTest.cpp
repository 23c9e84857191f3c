/*
 * Plays the first-launch path and the home screens: tutorial, hints, shop step, level list and
 * progress. The tests start with the tutorials pending (StartGame) or done (StartPlayed), tap
 * elements by name, run the virtual clock and compare what is shown, enabled or recorded. Some
 * write to the save record after the start and then open or reopen a screen, so that what it shows
 * can be compared with the new record.
 */
#include <set>
#include <string>

#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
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
  // Tap reaches a disabled button as a finger would, so this tests the refusal itself and not only
  // the interactable flag.
  Tap("PanelPause/btnBack2Home");
  EXPECT_TRUE(PanelPause::IsShow) << "home is refused during the tutorial";
  Tap("PanelPause/btnClose");
  vm.Run(1);

  WinAndWait();
  EXPECT_EQ(Text("PanelWinLose/txtCoin"), "25");
  EXPECT_EQ(Text("PanelWinLose/txtWinLevel"), "教程关卡");
  EXPECT_TRUE(Shown("PanelWinLose/HandHome")) << "the 25 coins pay for the shop's skin";
  EXPECT_FALSE(Shown("PanelWinLose/btnNext")) << "only home leads on to the shop";
  EXPECT_FALSE(Shown("PanelWinLose/btnRePlay"));
  EXPECT_TRUE(Shown("PanelWinLose/btnWatch"));
  Tap("PanelWinLose/btnBackHome");
  vm.Run(1);
  EXPECT_EQ(Coins(), 25);
  ASSERT_TRUE(Shown("PanelHome/HandShop"));
  for (const char* button : {"btnPlay", "btnSelectMap", "btnDaily", "btnSpin"})
    EXPECT_FALSE(Interactable(std::string("PanelHome/") + button)) << button;
  Tap("PanelHome/btnPlay");
  Tap("PanelHome/btnSelectMap");
  // Four seconds outlast the three after which home shows its idle hint, so a missing hand is a
  // real refusal.
  vm.Run(4);
  EXPECT_TRUE(Shown("PanelHome/btnPlay"));
  EXPECT_FALSE(UIManager::Instance->Get<PanelHome>().IsHandPlayActive()) << "no idle hint";
  EXPECT_FALSE(Shown("PanelLevel/btnBack"));
}

// Held right from the start, the rider meets the zones of the drive hint and
// of the jump hint in turn; each shows its hand over its button and its text.
TEST_F(HomeAndTutorialTest, TheTutorialsHintsPointAtTheButtonToPress) {
  StartGame();
  WaitForRider();
  EXPECT_TRUE(Shown("PanelGamePlay/rightHand")) << "the first hint shows before any key";
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "按住即可前进");
  Press("PanelGamePlay/btnright");
  // Steps frame by frame and stops once the target shows, for 240 frames at most, 4 seconds at 60
  // a second. It returns at once if the target is already up.
  auto until = [this](const char* target) {
    for (int frame = 0; frame < 240 && !Shown(target); ++frame) vm.Frame();
    return Shown(target);
  };
  ASSERT_TRUE(until("PanelGamePlay/rightHand"));
  // The same parent pointer proves that the hand hangs on the drive button, not just that both are
  // shown.
  EXPECT_EQ(app::FindScriptTarget("PanelGamePlay/rightHand")->transform().parent(),
            &app::FindScriptTarget("PanelGamePlay/btnright")->transform());
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "按住即可前进");
  ASSERT_TRUE(until("PanelGamePlay/jumpHand"));
  EXPECT_FALSE(Shown("PanelGamePlay/rightHand"));
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "点击跳跃并按住右键移动");
  // The held finger is lifted before the replay, so the new run's first hint is checked with
  // nothing pressed.
  Release("PanelGamePlay/btnright");
  Tap("PanelGamePlay/btnReplay");
  vm.Run(0.5);
  EXPECT_FALSE(Shown("PanelGamePlay/jumpHand")) << "a new run starts with its first hint only";
  EXPECT_TRUE(Shown("PanelGamePlay/rightHand"));
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "按住即可前进");
}

// Where the tutorial's rider must wait for its bridge, the left hand's hint
// says so rather than keeping "hold to ride forward" over it.
TEST_F(HomeAndTutorialTest, TheLeftHandsHintSaysToWaitAndGivesTheDriveHintBack) {
  StartGame();
  WaitForRider();
  // The panel's methods are called by name, so the hint is tested without riding to the bridge.
  UIManager::Instance->Call("PanelGamePlay", "ShowLeftHand");
  EXPECT_TRUE(Shown("PanelGamePlay/leftHand"));
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "按住左键，等桥落下");
  UIManager::Instance->Call("PanelGamePlay", "HideLeftHand");
  EXPECT_FALSE(Shown("PanelGamePlay/leftHand"));
  EXPECT_EQ(Text("PanelGamePlay/txtTut"), "按住即可前进");
}

// The first hint belongs to the tutorial's map: a bonus map played with the
// tutorial still pending starts without it.
TEST_F(HomeAndTutorialTest, ABonusMapStartsWithoutTheTutorialsHint) {
  StartGame();
  WaitForRider();
  // The hint must be up first, or its absence on the bonus map would prove nothing.
  ASSERT_TRUE(Shown("PanelGamePlay/rightHand"));
  app::LevelMode::StartBonus(0);
  vm.Run(0.5);
  EXPECT_FALSE(Shown("PanelGamePlay/rightHand"));
  EXPECT_FALSE(Shown("PanelGamePlay/txtTut"));
}

TEST_F(HomeAndTutorialTest, OnceTheTutorialIsWonItsZonesShowNothing) {
  StartPlayed(0);
  Tap("PanelHome/btnSelectMap");
  vm.Run(0.5);
  Tap("Level0");
  WaitForRider();
  Press("PanelGamePlay/btnright");
  vm.Run(3);
  for (const char* hint : {"rightHand", "jumpHand", "txtTut"})
    EXPECT_FALSE(Shown(std::string("PanelGamePlay/") + hint)) << hint;
}

// A lost tutorial leaves nothing to buy the shop's skin with: the result and
// home let the player play on, and retry starts the tutorial again at once.
TEST_F(HomeAndTutorialTest, AfterATutorialLossRetryRetriesAndHomesPlayWorks) {
  StartGame();
  Die();
  // The result comes a second after the death; 0.05 seconds more is the slack.
  vm.Run(1.05);
  ASSERT_TRUE(PanelWinLose::IsShow) << "a second after the death";
  EXPECT_EQ(Text("PanelWinLose/txtLoseLevel"), "教程关卡");
  EXPECT_FALSE(Shown("PanelWinLose/HandHome"));
  EXPECT_FALSE(Shown("PanelWinLose/btnSkip")) << "the tutorial is not skipped";
  EXPECT_TRUE(Shown("PanelWinLose/btnWatchLose"));
  Tap("PanelWinLose/btnRePlayLose");
  vm.Run(1);
  EXPECT_FALSE(PanelWinLose::IsShow);
  EXPECT_EQ(CzLevel(), 0);
  ASSERT_TRUE(Rider() && Rider()->gameObject().activeInHierarchy());
  // Rider() asks for the current character on each call, so this looks at the one of the new run.
  EXPECT_FALSE(Rider()->IsDie()) << "a new rider on the tutorial map";

  Die();
  vm.Run(1.05);
  Tap("PanelWinLose/btnBackHomeLose");
  vm.Run(1);
  // With no coins the shop step cannot be done, so home must leave its buttons open.
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Shown("PanelHome/HandShop"));
  for (const char* button : {"btnPlay", "btnSelectMap", "btnDaily", "btnSpin"})
    EXPECT_TRUE(Interactable(std::string("PanelHome/") + button)) << button;
  Tap("PanelHome/btnPlay");
  vm.Run(1);
  EXPECT_TRUE(Shown("PanelGamePlay/btnPause"));
  EXPECT_EQ(CzLevel(), 0) << "the tutorial again";
}

// The shop step holds the player only while it can be done: with the
// tutorial won but too few coins for its skin, or the skin owned already,
// home stays open and the shop's back button works.
TEST_F(HomeAndTutorialTest, TheShopTutorialWaitsUntilItsSkinCanBeBought) {
  // Only the drive tutorial is marked done; the shop step stays pending, and 19 coins are one
  // short of the skin's 20.
  store::SaveStore::Current().Set(SaveKeys::IsTutorial, false);
  StartGame([](SaveData& record) { record.Coin = 19; });
  EXPECT_TRUE(Shown("PanelHome/btnPlay"));
  EXPECT_FALSE(Shown("PanelHome/HandShop"));
  EXPECT_TRUE(Interactable("PanelHome/btnPlay"));
  Tap("PanelHome/btnShop");
  vm.Run(1.5);
  EXPECT_FALSE(Shown("ShopControl/HandUse"));
  EXPECT_TRUE(Interactable("ShopControl/btnBack"));
  Tap("ShopControl/btnBack");
  vm.Run(1.5);
  EXPECT_TRUE(Shown("PanelHome/btnPlay"));

  DataManager::Instance->SaveData.UpdateCoin(1);
  // Home is hidden and shown again so that it judges the changed record afresh.
  UIManager::Instance->Hide<PanelHome>();
  vm.Run(0.2);
  UIManager::Instance->Show<PanelHome>();
  vm.Run(0.2);
  EXPECT_TRUE(Shown("PanelHome/HandShop")) << "20 coins buy the skin";
  EXPECT_FALSE(Interactable("PanelHome/btnPlay"));

  // The 20 coins are still there, so it is ownership alone that ends the step.
  DataManager::Instance->SaveData.CharacterData.push_back(CharacterType::Dapper_Gent);
  UIManager::Instance->Hide<PanelHome>();
  vm.Run(0.2);
  UIManager::Instance->Show<PanelHome>();
  vm.Run(0.2);
  EXPECT_FALSE(Shown("PanelHome/HandShop")) << "an owned skin is not for sale";
  EXPECT_TRUE(Interactable("PanelHome/btnPlay"));
}

TEST_F(HomeAndTutorialTest, PlayContinuesAfterTheHighestCompletedAndStaysOnTheLast) {
  StartPlayed(4);
  Tap("PanelHome/btnPlay");
  EXPECT_EQ(CzLevel(), 5);
  EXPECT_EQ(MapController::Instance->czIndexMap, 5);
  Tap("PanelGamePlay/btnHome");
  vm.Run(1);
  Tap("PanelLevel/btnBack");
  vm.Run(1);
  // Far past the end: the map after 40 would be 41, so play must stop at the last index,
  // CountMap() - 1.
  DataManager::Instance->SaveData.MaxMapCompleted = 40;
  Tap("PanelHome/btnPlay");
  EXPECT_EQ(CzLevel(), MapController::Instance->CountMap() - 1);
}

TEST_F(HomeAndTutorialTest, TheListOpensUpToOnePastTheBestFlagsPassedMapsAndTakesTouchesAgain) {
  StartPlayed(1);
  // The two records disagree on purpose. The best map 1 opens levels up to 1 + 1 = 2, while flags
  // follow the passed list: level 1 is open without a flag, and level 4 is flagged but locked.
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

TEST_F(HomeAndTutorialTest, TheListShowsItsLevelsInChaptersOfSixUnderTheirTitles) {
  StartPlayed(1);
  Tap("PanelHome/btnSelectMap");
  vm.Run(0.5);
  // Smaller values lie higher in the list. A missing element is reported and read as 0, so the
  // remaining comparisons still run.
  auto top = [](const std::string& name) {
    engine::GameObject* o = app::FindScriptTarget(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->GetComponent<ui::RectTransform>()->anchoredPosition().y : 0.0f;
  };
  int count = MapController::Instance->CountMap();
  ASSERT_EQ(count, 30);
  // A set drops repeated titles, so a size of 5 means five different ones.
  std::set<std::string> titles;
  for (int chapter = 1; chapter <= 5; ++chapter) {
    std::string heading = "Chapter" + std::to_string(chapter);
    titles.insert(Text(heading));
    EXPECT_FALSE(Text(heading).empty()) << "a titled chapter";
    // Chapter 3 starts at (3 - 1) * 6 = 12 and ends at 17; levels 14 and 15 sit on either side of
    // its row break.
    int first = (chapter - 1) * 6;
    std::string last = "Level" + std::to_string(first + 5);
    EXPECT_LT(top(heading), top("Level" + std::to_string(first))) << heading;
    EXPECT_LT(top("Level" + std::to_string(first + 2)), top("Level" + std::to_string(first + 3)))
        << "six levels in two rows";
    if (chapter < 5) {
      EXPECT_LT(top(last), top("Chapter" + std::to_string(chapter + 1))) << last;
    }
  }
  EXPECT_EQ(titles.size(), 5u) << "each chapter has a title of its own";
  EXPECT_EQ(app::FindScriptTarget("Chapter6"), nullptr);
}

TEST_F(HomeAndTutorialTest,
       TheProgressLabelCountsThePassedListAndTheIdleHintComesAfterThreeSeconds) {
  StartPlayed(2);
  // The list holds two maps while the best is 2; counting maps 0 to 2 would give 3, so a label of
  // 2 comes from the list.
  DataManager::Instance->SaveData.MapDataSave = {0, 2};
  UIManager::Instance->Hide<PanelHome>();
  vm.Run(0.2);
  UIManager::Instance->Show<PanelHome>();
  vm.Run(0.2);
  EXPECT_EQ(Text("PanelHome/txtProgress"),
            "2/" + std::to_string(MapController::Instance->CountMap()));
  // Together with the 0.2 seconds above, home has been idle for 3.2 seconds.
  vm.Run(3.0);
  EXPECT_TRUE(Shown("PanelHome/HandPlay"));
  // A press with no release is enough to end the hint.
  Press("PanelHome/btnSelectMap");
  vm.Frame();
  EXPECT_FALSE(Shown("PanelHome/HandPlay"));
}

}  // namespace
