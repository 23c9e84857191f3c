/*
 * Runs the real game binary twice on one data folder and edits its save database in between, to
 * show that a second run keeps a changed record intact.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/SaveData.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

namespace {

// Waits for the run to end; 0 means that it exited normally with code 0.
int RunHeadless(const std::filesystem::path& dataDir) {
  std::string command = std::string(GAME_BINARY) + " --headless --seconds 0.1 --data-dir '" +
                        dataDir.string() + "' > /dev/null 2>&1";
  return std::system(command.c_str());
}

TEST(SaveAcrossRuns, TheRecordAHeadlessRunLeavesIsWhatTheNextRunLoadsAndKeeps) {
  storetest::TempDir dir;
  ASSERT_EQ(RunHeadless(dir.path()), 0);
  SaveData played;
  {
    // The inner scope closes this store before the second run opens the same database.
    store::SaveStore saves(dir / "save.db");
    auto first = saves.GetRecord("KEY_DATA_101");
    ASSERT_TRUE(first) << "the first run wrote no record";
    EXPECT_EQ(first->get<SaveData>(), SaveData{});
    played.Coin = 77;
    played.SetPassMap(3);
    played.IsMusic = false;
    saves.SetRecord("KEY_DATA_101", played);
  }
  ASSERT_EQ(RunHeadless(dir.path()), 0);
  store::SaveStore saves(dir / "save.db");
  EXPECT_EQ(saves.GetRecord("KEY_DATA_101")->get<SaveData>(), played);
}

}  // namespace
