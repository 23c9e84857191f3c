#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>

#include "GameProcess.h"

namespace {

// The last line of `output` that reads as a JSON object, or null.
nlohmann::json LastObject(const std::string& output) {
  std::istringstream lines(output);
  nlohmann::json last;
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object()) last = j;
  }
  return last;
}

TEST(FirstFrame, TheWindowedGameTellsWhatItsFirstShownFrameCostAndQuits) {
  // A window without a display: SDL's dummy video and audio drivers.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string dir = ::testing::TempDir() + "/first-frame";
  gametest::GameRun run =
      gametest::RunGame("--first-frame --data-dir '" + dir + "'", "2>/dev/null");
  ASSERT_EQ(run.code, 0) << run.output;
  nlohmann::json cost = LastObject(run.output);
  ASSERT_TRUE(cost.is_object()) << run.output;
  EXPECT_EQ(cost.size(), 2u) << cost.dump();
  EXPECT_GT(cost.value("cpu_ms", 0.0), 0.0) << cost.dump();
  // The binary alone maps more than a megabyte; a figure in KiB or bytes would be far off.
  EXPECT_GT(cost.value("peak_rss_mb", 0.0), 1.0) << cost.dump();
  EXPECT_LT(cost.value("peak_rss_mb", 1e9), 4096.0) << cost.dump();
}

}  // namespace
