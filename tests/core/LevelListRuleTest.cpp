/*
 * Checks the numbering of the level list twice: CheckLevelList on a hand-built controller must
 * name the one wrong entry, and a run of the game with --validate-assets must accept the real
 * list.
 */
#include "core/LevelListRule.h"

#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/MapBase.h"
#include "core/MapController.h"

namespace {

content::DeferredTemplate Map(const std::string& path, int index) {
  auto root = std::make_shared<engine::GameObject>(path);
  root->AddComponent<MapBase>()->Index = index;
  return content::DeferredTemplate(path, root);
}

TEST(LevelListRule, EachMapIsNumberedOneBelowItsPlaceSoAWinRecordsTheMapItCompletes) {
  engine::GameObject flow("LevelFlow");
  auto* maps = flow.AddComponent<MapController>();
  // Positions 0 to 3 call for -1, 0, 1 and 2. Only the third entry breaks this, with 2 where 1 is
  // due.
  maps->maps = {Map("maps/level_0.tmj", -1), Map("maps/level_1.tmj", 0), Map("maps/level_2.tmj", 2),
                Map("maps/level_3.tmj", 2)};
  EXPECT_EQ(core::CheckLevelList(flow, "LevelFlow.json"),
            (std::vector<std::string>{
                "LevelFlow.json: maps[2] (maps/level_2.tmj): Index: is 2, must be 1 (its position "
                "minus one, so a win records the map it completes)"}));
  maps->maps[2] = Map("maps/level_2.tmj", 1);
  EXPECT_TRUE(core::CheckLevelList(flow, "LevelFlow.json").empty());
}

TEST(LevelListRule, TheShippedLevelListKeepsTheRule) {
  gametest::GameRun r = gametest::RunGame("--validate-assets");
  // The run's output is printed on failure, since the exit code alone does not name the map.
  EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
