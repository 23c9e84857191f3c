/*
 * Sends the stored maps, screens and save through today's map loader, screen builder and whole
 * app, then reads the verdict where each leaves it: the load report, the captured error log, or
 * the save store opened after the run. Anything that has to be built or written goes into a temp
 * folder, so the fixtures themselves are only read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "core/SourceDir.h"
#include "platform/audio/AudioSystem.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/TempDir.h"
#include "ui/ScreenRoot.h"
#include "ui/UIManager.h"
#include "ui/UiRig.h"

// Files the previous version stored, kept as they were: maps and screens
// as it shipped them, and a save it wrote after a first session (the
// tutorial and level 1 won, a skin bought, reminders scheduled). This version
// must read every one of them unchanged.
namespace {
namespace fs = std::filesystem;
const fs::path kPrevious = fs::path(SourceDir()) / "tests/fixtures/previous";

TEST(PreviousVersion, ItsMapsLoadWithoutAProblem) {
  content::TemplateLibrary library(SourceDir() + "/assets");
  int maps = 0;
  for (const auto& entry : fs::directory_iterator(kPrevious / "maps")) {
    content::LoadReport report(entry.path().filename().string());
    // A report of its own for each file keeps one map's errors from failing the next. A map passes
    // only if it was returned and nothing was reported.
    auto map = content::TiledMapLoader::Load(entry.path().string(), library, report);
    EXPECT_TRUE(map && report.ok()) << ::testing::PrintToString(report.errors());
    ++maps;
  }
  // An exact count, since an empty folder would pass the loop unchecked. Adding a map means
  // raising it.
  EXPECT_EQ(maps, 5);
}

TEST(PreviousVersion, ItsScreensLoadWithoutAProblem) {
  // The screens name pictures, skeletons and records beside their folder:
  // an assets tree of today's files with the old screens in it.
  storetest::TempDir dir;
  // Links stand in for copies of today's assets. `ui` is left out because the old folder takes
  // that name below.
  for (const auto& entry : fs::directory_iterator(fs::path(SourceDir()) / "assets"))
    if (entry.path().filename() != "ui")
      fs::create_directory_symlink(entry.path(), dir.path() / entry.path().filename());
  // Without the recursive option this takes the files of `ui` but not the contents of subfolders.
  fs::copy(kPrevious / "ui", dir.path() / "ui");
  uitest::UiRig rig;
  engine::LogCapture log;
  audio::AudioSystem::Of(rig.w.engine).SetClipFolder(SourceDir() + "/assets/audio");
  std::vector<std::string> files = ScreenRoot::ScreenFiles((dir.path() / "ui").string());
  ASSERT_EQ(files.size(), 15u);
  ScreenRoot::Build(rig.w.engine, files);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty())
      << ::testing::PrintToString(log.Texts(engine::LogLevel::Error));
  ASSERT_TRUE(UIManager::Instance);
  for (const char* name : {"PanelHome", "PanelLevel", "PanelGamePlay", "PanelPause", "PanelWinLose",
                           "PanelShop", "PanelDailyReward", "PanelLuckyPopup", "PanelSetting"})
    EXPECT_TRUE(UIManager::Instance->Find(name)) << name;
}

TEST(PreviousVersion, ItsSaveKeepsTheProgressTheRecordsAndTheTrackingFlags) {
  storetest::TempDir dir;
  {
    std::ifstream in(kPrevious / "save.sql");
    std::stringstream sql;
    sql << in.rdbuf();
    // The block closes this connection before the app opens the same folder.
    store::SqliteDatabase db((dir.path() / "save.db").string());
    db.Execute(sql.str().c_str());
  }
  engine::LogCapture log;
  ASSERT_EQ(app::GameApp::Main(app::AppOptions::Parse(std::vector<std::string>{
                "--headless", "--data-dir", dir.path().string(), "--seconds", "8"})),
            0);
  // Only errors that mention the save store count here; others the run logs are let through.
  for (const std::string& line : log.Texts(engine::LogLevel::Error))
    EXPECT_EQ(line.find("Save store"), std::string::npos) << line;

  store::SaveStore& s = store::SaveStore::Open(dir.path());
  std::optional<nlohmann::json> record = s.GetRecord("KEY_DATA_101");
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["MaxMapCompleted"], 1);
  EXPECT_EQ((*record)["Coin"], 5);
  EXPECT_EQ((*record)["CharacterData"], nlohmann::json::array({1}));
  // Here and below the fallback differs from the expected value (0 against 24.24, true against
  // false), so a lost key fails too.
  EXPECT_DOUBLE_EQ(s.GetDouble("best_time_level_1", 0), 24.24);
  EXPECT_FALSE(s.GetBool("教程", true)) << "the tutorial stays won";
  EXPECT_EQ(s.GetInt("CountOpenGame", 0), 2) << "one more start counted";
  EXPECT_EQ(s.GetInt("Brightfold_TrackedMMP", 0), 1);
  EXPECT_TRUE(s.HasKey("Brightfold_FirstOpen"));
  store::SaveStore::CloseCurrent();
}

}  // namespace
