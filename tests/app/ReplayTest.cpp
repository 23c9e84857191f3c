#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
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
                       R"({"level":0,"steps":[["R",0]]})",
                       R"({"level":0,"steps":[],"hash":12})",
                       R"({"level":0,"steps":[],"hash":"00ff"})",
                       R"({"level":0,"steps":[],"hash":"00FF00FF00FF00FF"})"};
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

const std::string kCrash = SourceDir() + "/assets/replays/crash-1.json";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// A copy of the crash replay in the test's temp folder, with `hash` (none when empty).
std::string CrashCopy(const std::string& name, const std::string& hash) {
  nlohmann::json j = nlohmann::json::parse(ReadFile(kCrash));
  if (hash.empty())
    j.erase("hash");
  else
    j["hash"] = hash;
  std::string path = ::testing::TempDir() + "/" + name;
  std::ofstream(path) << j.dump();
  return path;
}

gametest::GameRun Replayed(const std::string& path, const std::string& dataDir) {
  std::string dir = ::testing::TempDir() + "/" + dataDir;
  std::filesystem::remove_all(dir);
  return gametest::RunGame("--headless --data-dir '" + dir + "' --replay " + path +
                           " --seconds 30");
}

TEST(ReplayTest, ADriftedRunStillReportsButSaysDivergedAndExitsThree) {
  gametest::GameRun run = Replayed(CrashCopy("drifted.json", "0123456789abcdef"), "drifted");
  EXPECT_EQ(run.code, 3);
  EXPECT_NE(run.output.find("replay diverged"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"result\":\"lose\""), std::string::npos) << run.output;
  gametest::GameRun same = Replayed(kCrash, "not-drifted");
  EXPECT_EQ(same.code, 0) << same.output;
  EXPECT_EQ(same.output.find("replay diverged"), std::string::npos);
}

TEST(ReplayTest, StampingWritesTheRunsHashAndKeepsTheSteps) {
  std::string path = CrashCopy("stamped.json", "");
  gametest::GameRun stamp = gametest::RunGame("--headless --data-dir '" + ::testing::TempDir() +
                                              "/stamp' --replay " + path + " --stamp --seconds 30");
  ASSERT_EQ(stamp.code, 0) << stamp.output;
  nlohmann::json stamped = nlohmann::json::parse(ReadFile(path));
  nlohmann::json shipped = nlohmann::json::parse(ReadFile(kCrash));
  EXPECT_EQ(stamped["steps"], shipped["steps"]);
  EXPECT_EQ(stamped["hash"], shipped["hash"]);
  EXPECT_EQ(Replayed(path, "stamped").code, 0);
}

TEST(ReplayTest, ARecordedRunReplaysToTheSameOutcome) {
  std::string file = ::testing::TempDir() + "/recorded.json";
  std::string live =
      gametest::RunHeadless("--level 1 --replay " + SourceDir() +
                                "/assets/replays/crash-1.json --record " + file + " --seconds 30",
                            "replay-live");
  gametest::GameRun replayed = Replayed(file, "replay-recorded");
  EXPECT_EQ(replayed.code, 0) << "the recording carries the hash its run ended with";
  EXPECT_EQ(nlohmann::json::parse(ReadFile(file))["hash"], nlohmann::json::parse(live)["hash"]);
  EXPECT_EQ(nlohmann::json::parse(gametest::RunHeadless("--replay " + file + " --seconds 30",
                                                        "replay-recorded-line")),
            nlohmann::json::parse(live));
}

}  // namespace
