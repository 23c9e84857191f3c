/*
 * Starts the game from its boot scene and judges it by the JSON line it prints and the lines it
 * adds to game.log. The fixture empties a folder named after the test and makes a first short run
 * there, so the runs in the test bodies find the consent already given. Run notes the log's length
 * before each start, and Logged counts only from that point, so it speaks of the latest Run alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"

namespace {
namespace fs = std::filesystem;

// Headless runs that start, as the game does, in the boot scene, on a data
// folder kept across the runs of one test (the consent is given once).
class BootRun : public ::testing::Test {
 protected:
  BootRun()
      : dir_(fs::path(::testing::TempDir()) /
             (std::string("boot_run_") +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    Run("--seconds 1");
  }
  nlohmann::json Run(const std::string& args) {
    std::error_code ec;
    // Before the first run there is no log: file_size then reports an error and returns the
    // largest uintmax_t, which must not be used as an offset.
    logStart_ = fs::file_size(dir_ / "game.log", ec);
    if (ec) logStart_ = 0;
    gametest::GameRun run = gametest::RunGame(
        "--headless --ads-fill 1 --ads-load-error 0 --data-dir '" + dir_.string() + "' " + args,
        "2>/dev/null");
    EXPECT_EQ(run.code, 0) << args;
    // Cuts at the last opening brace, so the result must be the final object printed and hold no
    // nested object. Output without a brace makes substr throw.
    std::string last = run.output.substr(run.output.rfind('{'));
    return nlohmann::json::parse(last);
  }
  /// Lines the last run added to the log that are exactly `text`.
  int Logged(const std::string& text) {
    std::ifstream in(dir_ / "game.log");
    in.seekg(static_cast<std::streamoff>(logStart_));
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line == "[debug] " + text;
    return n;
  }
  fs::path dir_;
  uintmax_t logStart_ = 0;
};

TEST_F(BootRun, TheSplashShowsOneReadyAppOpenAdAndGivesWayToTheGameSceneAtSixSeconds) {
  EXPECT_EQ(Run("--seconds 5.9")["scene"], "");
  EXPECT_EQ(Run("--seconds 6.3")["scene"], "Game");
  EXPECT_EQ(Logged("ShowAOA"), 1);
  EXPECT_EQ(Logged("Showing app open ad."), 1);
}

TEST_F(BootRun, ComingBackAfterTheConfiguredTimeAwayShowsAnAppOpenAd) {
  struct Case {
    const char* away;
    int shown;
  };
  // The splash's own ad counts in both cases. Being away 30 s adds a second one, 5 s adds none.
  // The pause at 8 s comes after the splash has given way at six.
  for (Case c : {Case{"30", 2}, Case{"5", 1}}) {
    Run(std::string("--seconds 12 --pause-at 8 --resume-after ") + c.away);
    EXPECT_EQ(Logged("Showing app open ad."), c.shown) << "away " << c.away << " s";
  }
}

TEST_F(BootRun, APauseWithoutItsReturnIsABadCommandLine) {
  gametest::GameRun run =
      gametest::RunGame("--headless --data-dir '" + dir_.string() + "' --pause-at 3");
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.output.find("--pause-at and --resume-after go together"), std::string::npos);
}

}  // namespace
