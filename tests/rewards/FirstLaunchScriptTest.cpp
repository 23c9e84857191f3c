#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "GameProcess.h"
#include "core/SourceDir.h"

namespace {
namespace fs = std::filesystem;

// From a fresh data folder, as a player would: win the tutorial, buy the
// shop tutorial's skin, claim the daily reward, win a vehicle in the lucky
// spin (seed 35 draws the golden rocket), equip it and start the next level.
TEST(FirstLaunchScript, ReachesEveryRewardScreenByClassAndField) {
  fs::path dir = fs::temp_directory_path() / ("first_launch_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ifstream in(SourceDir() + "/tests/app/scripts/rewards-first-launch.json");
  std::stringstream text;
  text << in.rdbuf();
  std::string script = text.str();
  std::string replay = "assets/replays/map-0.json";
  script.replace(script.find(replay), replay.size(), SourceDir() + "/" + replay);
  std::ofstream(dir / "script.json") << script;

  gametest::GameRun run =
      gametest::RunGame("--headless --seed 35 --script '" + (dir / "script.json").string() +
                        "' --data-dir '" + (dir / "data").string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find(R"("ok":true)"), std::string::npos) << run.output;
  fs::remove_all(dir);
}

}  // namespace
