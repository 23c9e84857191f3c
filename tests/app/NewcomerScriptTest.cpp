#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "ScriptFile.h"
#include "core/SaveKeys.h"
#include "core/SourceDir.h"
#include "platform/store/SaveStore.h"

namespace {
namespace fs = std::filesystem;

// A first session from a fresh data folder and a plain start: the splash,
// the tutorial's hints, a loss on its spikes and a retry that retries, a
// win, the shop step paid with the tutorial's coins, and level 1 from home.
TEST(NewcomerScript, TheFirstSessionTeachesAndNeverLeavesThePlayerStuck) {
  fs::path dir = fs::temp_directory_path() / ("newcomer_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "script.json") << apptest::ScriptWithFullPaths("newcomer.json");

  gametest::GameRun run =
      gametest::RunGame("--headless --script '" + (dir / "script.json").string() +
                        "' --data-dir '" + (dir / "data").string() + "'");
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find(R"("ok":true)"), std::string::npos) << run.output;

  store::SaveStore& save = store::SaveStore::Open(dir / "data");
  EXPECT_FALSE(save.Get(SaveKeys::IsTutorial));
  EXPECT_FALSE(save.Get(SaveKeys::IsTutShop));
  nlohmann::json record = save.GetRecord(SaveKeys::KEY_DATA_101).value_or(nlohmann::json{});
  store::SaveStore::CloseCurrent();
  EXPECT_EQ(record.value("Coin", -1), 5) << "the tutorial's 25 less the skin's 20";
  fs::remove_all(dir);
}

}  // namespace
