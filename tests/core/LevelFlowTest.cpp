/*
 * Drives the level loop from NextLevel and SpawnMap down to the spawned map, the rider and the
 * progress record. The fixture fills the controller's lists with small templates whose Index can
 * be read back, so SpawnedIndex tells a test which template was picked. Progress lands in two
 * places: record() holds the best map and the passed ones, while the save store holds the bonus
 * position, which outlives a controller. The last test covers the time scale, which follows four
 * static panel flags.
 */
#include <gtest/gtest.h>

#include "core/MapBase.h"
#include "core/MapController.h"
#include "core/SaveKeys.h"
#include "core/TimeScaleManager.h"
#include "level/LevelGame.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Time.h"
#include "ui/PanelNoInternet.h"
#include "ui/PanelPause.h"
#include "ui/PanelRating.h"
#include "ui/PanelWinLose.h"

namespace {

/// The level loop over small templates: maps that are a `MapBase` with a
/// spawn point, and riders that are a `ChacracterBase` of a given skin.
struct LevelFlowTest : ::testing::Test, leveltest::LevelGame {
  LevelFlowTest() {
    // The base scene brings a rider of its own. The manager's pointer to it is cleared before the
    // object is destroyed, and the step gives the engine a turn before the test body runs, so
    // CZCharacter() starts out empty.
    maps = w.engine.CreateObject("Maps")->AddComponent<MapController>();
    CharacterManager::Instance->czCharacter = nullptr;
    w.engine.Destroy(&rider->gameObject());
    Step();
  }
  ~LevelFlowTest() override {
    // The flags are static, so one left set would hold time still in the next test of the same
    // process.
    PanelWinLose::IsShow = PanelPause::IsShow = PanelRating::IsShow = PanelNoInternet::IsShow =
        false;
  }
  // The spawn point's x is the map's index, so a rider's position also shows which map it was
  // placed on: Map(2) puts it at (2, 5).
  static content::DeferredTemplate Map(int index) {
    auto root = std::make_shared<engine::GameObject>("Map" + std::to_string(index));
    auto* map = root->AddComponent<MapBase>();
    map->Index = index;
    engine::GameObject* spawn = root->CreateChild("Spawn");
    spawn->transform().SetLocalPosition({static_cast<float>(index), 5});
    map->SpawnPos = &spawn->transform();
    return content::DeferredTemplate("map" + std::to_string(index), root);
  }
  static content::TemplateRef Rider(CharacterType type) {
    auto root = std::make_shared<engine::GameObject>("Rider");
    root->AddComponent<ChacracterBase>()->CharacterType = type;
    return {"rider", root};
  }
  // Normal maps get their list position as Index and bonus maps count from 100, so one number
  // tells both the list and the place in it. The maps are appended, so a second call on the same
  // controller lengthens its lists.
  void Maps(int normal, int bonus) {
    for (int i = 0; i < normal; ++i) maps->maps.push_back(Map(i));
    for (int i = 0; i < bonus; ++i) maps->mapBouns.push_back(Map(100 + i));
  }
  // -1 stands for no spawned map; no template built here has that Index.
  int SpawnedIndex() const { return maps->CzMap() ? maps->CzMap()->Index : -1; }
  MapController* maps = nullptr;
};

TEST_F(LevelFlowTest, NextLevelAfterTheLastPlaysTheFirstAndCountsTheLeftMapCompleted) {
  Maps(20, 0);
  // Level 19 is the last of the 20 maps (0 to 19), so the next one wraps to 0, while the record
  // takes 19, the map being left.
  gamePlay->CzLevel = 19;
  maps->SpawnMap(19);
  gamePlay->NextLevel();
  EXPECT_EQ(gamePlay->CzLevel, 0);
  EXPECT_EQ(maps->CZIndex(), 0);
  EXPECT_EQ(SpawnedIndex(), 0);
  EXPECT_EQ(record().MaxMapCompleted, 19);
  EXPECT_TRUE(gamePlay->IsPlaying);
}

TEST_F(LevelFlowTest, SkippingALevelRaisesTheBestButMarksNothingPassed) {
  Maps(20, 0);
  // No win is reported before NextLevel, so this is a skip: level 5 becomes the best, the list of
  // passed maps stays empty, and map 6 comes up.
  gamePlay->CzLevel = 5;
  maps->SpawnMap(5);
  gamePlay->NextLevel();
  EXPECT_EQ(record().MaxMapCompleted, 5);
  EXPECT_TRUE(record().MapDataSave.empty());
  EXPECT_EQ(SpawnedIndex(), 6);
}

TEST_F(LevelFlowTest, SpawnMapClampsToTheLastMap) {
  Maps(20, 0);
  maps->SpawnMap(50);
  EXPECT_EQ(maps->CZIndex(), 19);
  EXPECT_EQ(SpawnedIndex(), 19);
  EXPECT_FALSE(maps->IsMapBouns());
}

TEST_F(LevelFlowTest, BonusMapsComeInTurnAcrossRestartsAndLeaveTheLevelAlone) {
  Maps(4, 3);
  gamePlay->CzLevel = 2;
  maps->SpawnMap(2);
  int raised = 0;
  MapController::ActionSpawnBounsMap.Subscribe(this, [&] { ++raised; });
  std::vector<int> played, stored;
  // Four rounds over three bonus maps, so the last one shows the wrap. The store holds the
  // position to play next, not the one just played: playing 2 stores 0.
  for (int i = 0; i < 4; ++i) {
    if (i == 2) {  // a restart: a new controller reads the stored position
      w.engine.Destroy(&maps->gameObject());
      Step();
      maps = w.engine.CreateObject("Maps")->AddComponent<MapController>();
      // The new controller starts with empty lists, so they are filled again before it can spawn.
      Maps(4, 3);
    }
    // A nonzero value beforehand makes the reset by SpawnMapBouns visible.
    gamePlay->CoinBouns = 7;
    maps->SpawnMapBouns();
    played.push_back(SpawnedIndex() - 100);
    stored.push_back(store::SaveStore::Current().Get(SaveKeys::MapBounsLevel));
    EXPECT_EQ(gamePlay->CoinBouns, 0);
    EXPECT_TRUE(maps->IsMapBouns());
  }
  // The handler holds a reference to the local counter, so it must be gone before the test
  // returns.
  MapController::ActionSpawnBounsMap.Unsubscribe(this);
  EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_EQ(stored, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(gamePlay->CzLevel, 2);
}

TEST_F(LevelFlowTest, AStoredBonusPositionPastTheListWraps) {
  Maps(1, 3);
  // 7 wraps over three maps to 7 % 3 = 1, so map 101 plays and position 2 is stored.
  store::SaveStore::Current().Set(SaveKeys::MapBounsLevel, 7);
  maps->SpawnMapBouns();
  EXPECT_EQ(SpawnedIndex(), 101);
  EXPECT_EQ(store::SaveStore::Current().Get(SaveKeys::MapBounsLevel), 2);
}

TEST_F(LevelFlowTest, TheRiderComesAfterThreeYieldsOnTheSpawnPointWithTheEquippedSkin) {
  Maps(3, 0);
  auto* manager = CharacterManager::Instance.get();
  // The equipped skin is second in the list, so picking the first template by mistake would show.
  manager->characters = {Rider(CharacterType::the_Titan), Rider(CharacterType::Fryer)};
  record().UsedCharacter = CharacterType::Fryer;
  maps->SpawnMap(2);
  manager->SpawnCharacter();
  EXPECT_EQ(manager->CZCharacter(), nullptr);
  w.Frame();
  ASSERT_NE(manager->CZCharacter(), nullptr);
  ChacracterBase* spawned = manager->CZCharacter();
  EXPECT_EQ(spawned->CharacterType, CharacterType::Fryer);
  // The rider exists after one frame but stays inactive; only after two more is it active on the
  // spawn point.
  EXPECT_FALSE(spawned->gameObject().activeSelf());
  w.Frame();
  w.Frame();
  EXPECT_TRUE(spawned->gameObject().activeSelf());
  EXPECT_EQ(spawned->transform().position(), (engine::Vec2{2, 5}));
  // A new spawn removes the old rider at once.
  manager->SpawnCharacter();
  EXPECT_EQ(manager->CZCharacter(), nullptr);
}

TEST_F(LevelFlowTest, AMissingSkinFallsBackToTheFirstTemplate) {
  auto* manager = CharacterManager::Instance.get();
  manager->characters = {Rider(CharacterType::Dapper_Gent), Rider(CharacterType::Fryer)};
  record().UsedCharacter = CharacterType::AgentNoir;
  EXPECT_EQ(manager->GetCharacter().root->GetComponent<ChacracterBase>()->CharacterType,
            CharacterType::Dapper_Gent);
}

TEST_F(LevelFlowTest, TimeStopsWhileAnyOfTheFourScreensIsShown) {
  w.engine.CreateObject("Time")->AddComponent<TimeScaleManager>();
  bool* flags[] = {&PanelWinLose::IsShow, &PanelPause::IsShow, &PanelRating::IsShow,
                   &PanelNoInternet::IsShow};
  for (bool* flag : flags) {
    *flag = true;
    w.Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    *flag = false;
    // Starting from 0.5 shows that the manager itself writes 1 once no screen is up, and does not
    // merely leave the scale alone.
    engine::Time::SetTimeScale(0.5f);
    w.Frame();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
  }
}

}  // namespace
