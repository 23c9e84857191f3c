/*
 * Checks what the game does when its data folder or save file is unusable. A save file that cannot
 * be opened, has foreign tables or is locked must not stop the game: it exits with 0 and says that
 * progress stays in memory. A folder that cannot be written is a refusal instead, with status 2
 * and no run at all. Each test prepares the obstacle on disk first, then starts the game on that
 * folder and reads its output.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "platform/store/TempDir.h"

namespace {
namespace fs = std::filesystem;

int LinesStartingWith(const std::string& text, char first) {
  std::istringstream in(text);
  int n = 0;
  // The empty check comes first because line[0] is read only after it; "{a", an empty line and
  // "{b" count as 2 for '{'.
  for (std::string line; std::getline(in, line);) n += !line.empty() && line[0] == first;
  return n;
}

// Opening creates the file when it is absent. The connection is closed before returning, so the
// game meets the foreign tables and not a lock.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A save file the game cannot use is left as it is, and the game plays on
// with its progress in memory, saying so; its reminders are scheduled there.
TEST(DataFolder, AStoreThatCannotBeUsedGivesWayToOneInMemoryAndTheGamePlaysOn) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> make;
  };
  // The first case puts a directory where the file belongs; the second is a valid SQLite database
  // whose save_values table has the columns a and b.
  const Case cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directories(file); }},
      {"another game's tables",
       [](const fs::path& file) { RunSql(file, "CREATE TABLE save_values(a, b)"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    storetest::TempDir dir;
    c.make(dir / "save.db");
    gametest::GameRun run =
        gametest::RunGame("--list-notifications --data-dir '" + dir.path().string() + "'");
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(LinesStartingWith(run.output, '{'), 30) << run.output;
    EXPECT_NE(run.output.find("progress is kept in memory only"), std::string::npos) << run.output;
  }
}

TEST(DataFolder, ASaveFileLockedByAnotherProcessGivesWayToOneInMemory) {
  storetest::TempDir dir;
  std::string data = "--data-dir '" + dir.path().string() + "'";
  // This short run creates save.db, so the lock below is taken on a database the game itself made.
  ASSERT_EQ(gametest::RunGame("--headless --seconds 0.1 " + data).code, 0);
  sqlite3* other = nullptr;
  sqlite3_open((dir / "save.db").c_str(), &other);
  // BEGIN IMMEDIATE takes the write lock at once, without any write. It lasts until the connection
  // is closed, which therefore has to wait until the game has finished.
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  gametest::GameRun run = gametest::RunGame("--headless --seconds 7 " + data);
  sqlite3_close(other);
  EXPECT_EQ(run.code, 0) << run.output;
  // 7 seconds at 60 frames each make 420, so the run went its full length despite the lock.
  EXPECT_NE(run.output.find(R"("frames":420)"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("save.db cannot be used (another process has it locked: BEGIN "
                            "IMMEDIATE: database is locked); progress is kept in memory only"),
            std::string::npos)
      << run.output;
}

TEST(DataFolder, AFolderThatCannotBeWrittenEndsTheRunBeforeItStarts) {
  storetest::TempDir dir;
  std::ofstream(dir / "file") << "not a folder";
  // The first two paths fail because a regular file is in the way, as the folder itself or as its
  // parent. /proc is a real folder that takes no new files, hence the different message.
  const std::pair<std::string, std::string> cases[] = {
      {(dir / "file").string(), "is not a folder and cannot be made one"},
      {(dir / "file" / "below").string(), "is not a folder and cannot be made one"},
      {"/proc", "The data folder /proc cannot be written"},
  };
  for (const auto& [folder, message] : cases) {
    gametest::GameRun run =
        gametest::RunGame("--headless --seconds 0.1 --data-dir '" + folder + "'");
    EXPECT_EQ(run.code, 2) << folder << "\n" << run.output;
    EXPECT_NE(run.output.find(message), std::string::npos) << folder << "\n" << run.output;
    EXPECT_EQ(run.output.find(R"("frames")"), std::string::npos) << folder;
  }
}

}  // namespace
