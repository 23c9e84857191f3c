/*
 * Runs the game with one command line after another and judges each run by its exit status, its
 * printed output and the files it leaves behind. Refused command lines and unreadable scripts must
 * end with status 2, while help and version must end with 0. Temporary folders stand in for the
 * player's data folders, so an unwanted write shows up as a file that should not exist. The last
 * test goes the other way and checks that the largest accepted absence still leads back to play.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "app/GameOptions.h"
#include "platform/store/TempDir.h"

namespace {
namespace fs = std::filesystem;

const char* kUsage = "usage: game [--OPTION [VALUE]]... (game --help lists the options)";

// A command line the game refuses ends with status 2, the reason and the
// usage line, before anything is played, saved or sent: not even the data
// folder the game falls back on is touched.
TEST(CommandLine, ARefusedCommandLineExitsTwoWithTheUsageLineAndTouchesNothing) {
  storetest::TempDir home;
  // The variable has to be set before the first run. Two cases below give --data-dir no value, so
  // a game that went on regardless would fall back to this folder, and the check after the loop
  // would find it no longer empty.
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  storetest::TempDir dir;
  std::string data = " --data-dir '" + (dir / "data").string() + "'";
  // Each pair holds the arguments and a piece of the expected reason. In `--data-dir --seconds 1`
  // the next option must not be taken as the folder's name, and nan and inf must fail the range
  // checks although they parse as numbers.
  const std::pair<std::string, std::string> cases[] = {
      {"--headless --secnds 5" + data, "unknown option --secnds"},
      {"--frobnicate" + data, "unknown option --frobnicate"},
      {"--headless --seconds 1 --data-dir", "--data-dir needs a value (DIR)"},
      {"--headless --data-dir --seconds 1", "--data-dir needs a value (DIR)"},
      {"--headless --ads-fill 2" + data, "--ads-fill needs a number from 0 to 1, got 2"},
      {"--headless --consent-latency nan" + data,
       "--consent-latency needs a number from 0 to 600, got nan"},
      {"--headless --pause-at 1 --resume-after 1e15" + data,
       "--resume-after needs a number from 0 to 31536000, got 1e15"},
      {"--headless --offline-after inf" + data,
       "--offline-after needs a number from 0 to 86400, got inf"},
      {"--headless --level 1 --record " + (dir / "no" / "run.json").string() + data,
       "cannot be written"},
      {"--headless --ca-file " + (dir / "ca.pem").string() + data, "cannot be read"},
  };
  for (const auto& [args, message] : cases) {
    gametest::GameRun run = gametest::RunGame(args);
    EXPECT_EQ(run.code, 2) << args << "\n" << run.output;
    EXPECT_NE(run.output.find(message), std::string::npos) << args << "\n" << run.output;
    EXPECT_NE(run.output.find(kUsage), std::string::npos) << args << "\n" << run.output;
    EXPECT_FALSE(fs::exists(dir / "data")) << args;
  }
  EXPECT_TRUE(fs::is_empty(home.path())) << "the player's own save folder is left alone";
  unsetenv("XDG_DATA_HOME");
}

TEST(CommandLine, HelpAndVersionAnswerWithoutAWindowAndExitZero) {
  // An empty DISPLAY gives X11 nothing to connect to, so an answer that needed a window would fail
  // here.
  setenv("DISPLAY", "", 1);
  for (const char* asked : {"--help", "-h"}) {
    gametest::GameRun help = gametest::RunGame(asked);
    EXPECT_EQ(help.code, 0) << asked << "\n" << help.output;
    // The trailing space in the searched text stops a longer option with the same beginning from
    // counting as a match.
    for (const app::OptionEntry& option : app::GameOptions())
      EXPECT_NE(help.output.find("--" + std::string(option.name) + " "), std::string::npos)
          << asked << " lists --" << option.name;
  }
  gametest::GameRun version = gametest::RunGame("--version");
  EXPECT_EQ(version.code, 0);
  // A backward search from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(version.output.rfind("Ragdoll Rider ", 0), 0u) << version.output;
}

TEST(CommandLine, AScriptThatCannotBeReadIsFoundBeforeTheSplashAndNothingIsSavedOrSent) {
  storetest::TempDir dir;
  // The temporary stream closes at the end of the statement, so the truncated JSON is on disk
  // before the game starts.
  std::ofstream(dir / "bad.json") << R"([{"tap":)";
  gametest::GameRun run = gametest::RunGame("--headless --script '" + (dir / "bad.json").string() +
                                            "' --data-dir '" + dir.path().string() + "'");
  EXPECT_EQ(run.code, 2) << run.output;
  EXPECT_NE(run.output.find("bad.json: not JSON"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find(R"("ok")"), std::string::npos) << run.output;
  EXPECT_FALSE(fs::exists(dir / "save.db"));
  EXPECT_FALSE(fs::exists(dir / "events.jsonl"));
}

TEST(CommandLine, TheLongestTimeAwayStillComesBackToTheGame) {
  // 31536000 s is 365 days of 86400 s, the upper limit named in the --resume-after message above.
  std::string line =
      gametest::RunHeadless("--pause-at 1 --resume-after 31536000 --seconds 8", "away-a-year");
  EXPECT_NE(line.find(R"("scene":"Game")"), std::string::npos) << line;
}

}  // namespace
