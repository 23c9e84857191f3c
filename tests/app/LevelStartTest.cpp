#include <gtest/gtest.h>

#include "GameLevel.h"
#include "ui/PanelGamePlay.h"
#include "ui/PanelHome.h"
#include "ui/UIManager.h"

namespace {

// The command line starts a level from the home screen, as its play button
// does: the home screen goes (it would run behind the level), the overlay
// comes.
TEST(LevelStart, LeavesTheHomeScreenForTheLevelOverlay) {
  apptest::GameLevel level;
  ASSERT_EQ(level.error, "");
  level.Steps(5);
  PanelHome& home = UIManager::Instance->Get<PanelHome>();
  ASSERT_TRUE(home.IsShowing) << "the game opens at home";
  level.Start(1);
  level.Steps(60);
  EXPECT_FALSE(home.IsShowing);
  EXPECT_FALSE(home.gameObject().activeInHierarchy());
  EXPECT_TRUE(UIManager::Instance->Get<PanelGamePlay>().IsShowing);
}

}  // namespace
