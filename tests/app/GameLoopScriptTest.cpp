/*
 * Plays the game headless through UI scripts and checks the result line, the exit status and the
 * data left on disk. ScriptRun owns a scratch folder, writes the script there and starts the game
 * on a data folder inside it. That data folder survives from one Play to the next, so a later
 * script continues from the progress of an earlier one. Saved data is read or changed between
 * runs, and the store is closed again each time before the game is started.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "core/SaveKeys.h"
#include "core/SourceDir.h"
#include "platform/store/SaveStore.h"

namespace {
namespace fs = std::filesystem;

/// Runs the game headless on `data` with a UI script made of `actions`
/// (a JSON list body); the replays folder is $REPLAYS in the text.
struct ScriptRun {
  // The process id keeps test processes running at the same time apart, and the name separates the
  // tests within one process. Clearing the folder first removes leftovers of an earlier process
  // that had the same id.
  explicit ScriptRun(const std::string& name)
      : dir(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~ScriptRun() { fs::remove_all(dir); }

  gametest::GameRun Play(std::string actions, const std::string& extra = "") {
    std::string replays = SourceDir() + "/assets/replays";
    // The 8 is the length of "$REPLAYS". The search restarts from the beginning after each
    // replacement, so the loop ends only if the inserted path does not contain the marker itself.
    for (size_t at; (at = actions.find("$REPLAYS")) != std::string::npos;)
      actions.replace(at, 8, replays);
    fs::path script = dir / "script.json";
    std::ofstream(script) << "[" << actions << "]";
    // Error output is dropped because the tests compare the result line with the very start of the
    // output.
    return gametest::RunGame("--headless --script '" + script.string() + "' --data-dir '" +
                                 (dir / "data").string() + "' " + extra,
                             "2>/dev/null");
  }
  // Gives an empty string when the game wrote no events file.
  std::string Events() const {
    std::ifstream in(dir / "data" / "events.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  /// Marks the shop tutorial done in the saved data, as a first purchase would.
  void FinishShopTutorial() const {
    // Call this between runs: it opens the same data folder the game uses, and closing it leaves
    // the save free for the next run.
    store::SaveStore::Open(dir / "data").Set(SaveKeys::IsTutShop, false);
    store::SaveStore::CloseCurrent();
  }
  nlohmann::json Record() const {
    // The record is taken out before the store closes. When there is none the result is null JSON,
    // so looking up a field gives null and the comparison fails without a crash.
    auto record = store::SaveStore::Open(dir / "data").GetRecord(SaveKeys::KEY_DATA_101);
    store::SaveStore::CloseCurrent();
    return record.value_or(nlohmann::json{});
  }
  fs::path dir;
};

// These are seven actions, the number the result line must report. The drive needs no tap on Play
// before it, since a new save opens in the tutorial.
constexpr const char* kTutorial = R"(
  {"drive":"$REPLAYS/map-0.json"},
  {"wait_for":["PanelWinLose/txtCoin",60]},
  {"expect_text":["PanelWinLose/txtCoin","25"]},
  {"expect_text":["PanelWinLose/txtWinLevel","教程关卡"]},
  {"expect_visible":"PanelWinLose/HandHome"},
  {"tap":"PanelWinLose/btnBackHome"},
  {"wait_for":["PanelHome/HandShop",5]})";

TEST(GameLoopScript, TutorialThenLevelsOneToThreeByTouchAlone) {
  ScriptRun run("game_loop_script");
  gametest::GameRun first = run.Play(kTutorial);
  ASSERT_EQ(first.code, 0) << first.output;
  EXPECT_EQ(first.output.rfind(R"({"ok":true,"steps":7,)", 0), 0u) << first.output;

  run.FinishShopTutorial();
  // Level 1 is won, the rating panel is put off and music is switched off from the pause panel.
  // The crash replay is then driven on level 2, so the losing panel must name level 2, and
  // skipping leads to level 3.
  gametest::GameRun loop = run.Play(R"(
    {"wait_for":["PanelHome/btnPlay",5]},
    {"tap":"PanelHome/btnPlay"},
    {"drive":"$REPLAYS/map-1.json"},
    {"wait_for":["PanelWinLose/txtCoin",60]},
    {"expect_text":["PanelWinLose/txtCoin","50"]},
    {"expect_text":["PanelWinLose/txtWinLevel","关卡 1"]},
    {"tap":"PanelWinLose/btnNext"},
    {"wait_for":["PanelRating/btnLater",3]},
    {"tap":"PanelRating/btnLater"},
    {"wait":1},
    {"tap":"PanelGamePlay/btnPause"},
    {"wait":0.5},
    {"tap":"PanelPause/btnMusic"},
    {"tap":"PanelPause/btnClose"},
    {"wait":1},
    {"drive":"$REPLAYS/crash-1.json"},
    {"wait_for":["PanelWinLose/btnSkip",60]},
    {"expect_text":["PanelWinLose/txtLoseLevel","关卡 2"]},
    {"tap":"PanelWinLose/btnSkip"},
    {"wait":15},
    {"expect_visible":"PanelGamePlay/btnPause"})");
  ASSERT_EQ(loop.code, 0) << loop.output;
  // Analytics count from 1 at the tutorial: level 3 of the list is "4".
  EXPECT_NE(run.Events().find("Level_start_4"), std::string::npos) << "level 3 is reached";
  nlohmann::json record = run.Record();
  EXPECT_EQ(record["Coin"], 75);
  // One tap on btnMusic in the pause panel must have reached the save.
  EXPECT_EQ(record["IsMusic"], false);
  // Level 2 was lost and skipped, yet it counts as completed here.
  EXPECT_EQ(record["MaxMapCompleted"], 2);
}

TEST(GameLoopScript, AFailedCheckNamesItsStepAndExitsWithOne) {
  ScriptRun run("game_loop_script_fail");
  struct Case {
    const char* actions;
    const char* line;
  };
  // Steps count from 1: the first case passes its wait and fails at step 2, the others fail at
  // step 1. The last row gives just the beginning of the line, leaving the error's wording open.
  // All cases share one data folder.
  for (
      Case c :
      {Case{
           R"({"wait_for":["PanelGamePlay/btnPause",2]},
                         {"expect_text":["PanelGamePlay/txtTut","nope"]})",
           R"({"ok":false,"step":2,"error":"{\"expect_text\":[\"PanelGamePlay/txtTut\",\"nope\"]}: \"PanelGamePlay/txtTut\" reads \"按住即可前进\""})"},
       Case{
           R"({"wait_for":["PanelWinLose/btnNext",1.5]})",
           R"({"ok":false,"step":1,"error":"{\"wait_for\":[\"PanelWinLose/btnNext\",1.5]}: \"PanelWinLose/btnNext\" was not shown within 1.5 s"})"},
       Case{R"({"drive":"/no/such/replay.json"})", R"({"ok":false,"step":1,)"}}) {
    gametest::GameRun r = run.Play(c.actions);
    EXPECT_EQ(r.code, 1) << c.actions;
    EXPECT_EQ(r.output.rfind(c.line, 0), 0u) << r.output;
  }
}

TEST(GameLoopScript, OfflineAfterSomeSecondsBringsTheNoticeWhenTheRemoteSwitchAllowsIt) {
  ScriptRun run("game_loop_script_offline");
  fs::path remote = run.dir / "remote.json";
  std::ofstream(remote) << R"({"offline_play_on_off": true})";
  // Seeing the pause button first proves that play was under way before the notice came.
  gametest::GameRun r = run.Play(R"(
    {"wait":1},
    {"expect_visible":"PanelGamePlay/btnPause"},
    {"wait_for":["PanelNoInternet/btnOk",3]})",
                                 // After the splash, which the notice would freeze.
                                 "--offline-after 9 --remote-config '" + remote.string() + "'");
  EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
