/*
 * Runs the game binary with a script of taps, once per reward delay, and then reads the coin total
 * from the record that run saved. The script and the save folder are the only links between the
 * test and the game process.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempDir.h"

namespace {
namespace fs = std::filesystem;

// The record is fetched before the store is closed. A missing record or field gives -1, which
// keeps "nothing was saved" apart from a saved total of 0.
int64_t SavedCoins(const fs::path& data) {
  store::SaveStore::Open(data.string());
  auto record = store::SaveStore::Current().GetRecord("KEY_DATA_101");
  store::SaveStore::CloseCurrent();
  return record ? record->value("Coin", int64_t{-1}) : -1;
}

// The ad test screen drives the real ads layer: a granted reward pays once,
// a withheld one pays nothing, and the interstitial request always ends.
TEST(AdsDemo, RewardedAdPaysOnlyWhenTheRewardIsGranted) {
  storetest::TempDir temp;
  const fs::path& dir = temp.path();
  std::ofstream(dir / "script.json") << R"([{"wait":2},{"tap":"btnInterstitial"},{"wait":1},
      {"tap":"btnRewarded"},{"wait":9},{"expect_visible":"btnRewarded"}])";
  struct Case {
    const char* rewardAfter;
    int64_t coins;
  };
  // The script waits 9 s after the tap: a reward due after 1 s is paid, one due after 60 s is not.
  // Each case has its own data folder, so the first run's 100 coins cannot reach the second.
  for (Case c : {Case{"1", 100}, Case{"60", 0}}) {
    fs::path data = dir / (std::string("data-") + c.rewardAfter);
    gametest::GameRun run = gametest::RunGame(
        "--ads-demo --headless --ads-fill 1 --ads-load-error 0 --ads-display-fail 0 "
        "--ads-reward-after " +
        std::string(c.rewardAfter) + " --script '" + (dir / "script.json").string() +
        "' --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(SavedCoins(data), c.coins) << "reward after " << c.rewardAfter << " s";
  }
}

}  // namespace
