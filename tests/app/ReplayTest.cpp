#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "GameProcess.h"
#include "app/Replay.h"
#include "core/SourceDir.h"

namespace {

TEST(ReplayTest, KeysHoldFromTheirStepUntilTheNextEntry) {
  std::string error;
  auto r = app::Replay::FromJson(
      nlohmann::json::parse(R"({"level":1,"steps":[[0,"R"],[120,"RJ"],[121,"R"],[400,""]]})"),
      error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->level, 1);
  EXPECT_FALSE(r->bonus);
  EXPECT_EQ(r->KeysAt(0).Text(), "R");
  EXPECT_EQ(r->KeysAt(119).Text(), "R");
  EXPECT_EQ(r->KeysAt(120).Text(), "RJ");
  EXPECT_EQ(r->KeysAt(121).Text(), "R");
  EXPECT_EQ(r->KeysAt(5000).Text(), "");
  EXPECT_EQ(app::Replay::FromJson(r->ToJson(), error)->ToJson(), r->ToJson());
}

TEST(ReplayTest, BadFilesAreRefusedWithWhere) {
  const char* bad[] = {R"({"steps":[]})",
                       R"({"level":"1"})",
                       R"({"level":0,"steps":[[0,"X"]]})",
                       R"({"level":0,"steps":[[5,"R"],[5,"L"]]})",
                       R"({"level":0,"steps":[[-1,"R"]]})",
                       R"({"level":0,"steps":[["R",0]]})"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(app::Replay::FromJson(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ReplayTest, RecordingKeepsOnlyChanges) {
  app::Replay r;
  r.Record(0, {false, true, false});
  r.Record(1, {false, true, false});
  r.Record(5, {false, true, true});
  r.Record(6, {false, true, false});
  EXPECT_EQ(r.ToJson()["steps"].dump(), R"([[0,"R"],[5,"RJ"],[6,"R"]])");
}

TEST(ReplayTest, TheCrashReplayLosesTheHeadTheSameWayEveryRun) {
  std::string args =
      "--replay " + SourceDir() + "/assets/replays/crash-1.json --seconds 30";
  std::string first = gametest::RunHeadless(args, "replay-crash-1");
  auto line = nlohmann::json::parse(first);
  EXPECT_EQ(line["result"], "lose");
  EXPECT_EQ(line["level"], 1);
  EXPECT_NE(line["broken"].dump().find("\"head\""), std::string::npos);
  EXPECT_EQ(gametest::RunHeadless(args, "replay-crash-2"), first);
}

// Without --seconds a replay still plays until its run ends, not for the few
// seconds a plain headless run lasts.
TEST(ReplayTest, AReplayRunsToItsEndWithoutATimeLimit) {
  auto line = nlohmann::json::parse(gametest::RunHeadless(
      "--replay " + SourceDir() + "/assets/replays/map-0.json", "replay-whole"));
  EXPECT_EQ(line["result"], "win");
  EXPECT_GT(line["seconds"].get<double>(), 5.0);
}

TEST(ReplayTest, ARecordedRunReplaysToTheSameOutcome) {
  std::string file = ::testing::TempDir() + "/recorded.json";
  std::string live =
      gametest::RunHeadless("--level 1 --replay " + SourceDir() +
                                "/assets/replays/crash-1.json --record " + file + " --seconds 30",
                            "replay-live");
  std::string replayed =
      gametest::RunHeadless("--replay " + file + " --seconds 30", "replay-recorded");
  EXPECT_EQ(nlohmann::json::parse(replayed), nlohmann::json::parse(live));
}

}  // namespace
