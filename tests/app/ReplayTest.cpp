/*
 * Tests replays on two levels. In process, JSON is read into key changes by step, written back, or
 * refused with a reason. Through the game run as its own process, replays are played, stamped,
 * recorded and refused, and the verdict is the exit status (0 when all went well, 2 for a refused
 * argument or file, 3 for a run that ended on another hash) together with the result line. Files
 * made on the way go to the temp folder, and Replayed empties its data folder first, so no earlier
 * save takes part in the run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameProcess.h"
#include "Mutations.h"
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
  // An entry holds from its own step to the one before the next entry: 119 is still under [0,"R"],
  // 120 alone has "RJ", and 5000, long past the end, still gets the empty keys of step 400.
  EXPECT_EQ(r->KeysAt(0).Text(), "R");
  EXPECT_EQ(r->KeysAt(119).Text(), "R");
  EXPECT_EQ(r->KeysAt(120).Text(), "RJ");
  EXPECT_EQ(r->KeysAt(121).Text(), "R");
  EXPECT_EQ(r->KeysAt(5000).Text(), "");
  // Read back and written again, the JSON must be the same, so a field that ToJson writes and
  // FromJson drops would show here.
  EXPECT_EQ(app::Replay::FromJson(r->ToJson(), error)->ToJson(), r->ToJson());
}

TEST(ReplayTest, BadFilesAreRefusedWithWhere) {
  // All of these are well-formed JSON, so parse does not throw and the refusal has to come from
  // FromJson. Steps must rise strictly: 5 after 5 is refused. A hash of four digits or in capitals
  // is refused, while the 16 lowercase hex digits used further down are taken. A time of zero is
  // as bad as a negative one.
  const char* bad[] = {R"({"steps":[]})",
                       R"({"level":"1"})",
                       R"({"level":0,"steps":[[0,"X"]]})",
                       R"({"level":0,"steps":[[5,"R"],[5,"L"]]})",
                       R"({"level":0,"steps":[[-1,"R"]]})",
                       R"({"level":0,"steps":[["R",0]]})",
                       R"({"level":0,"steps":[],"hash":12})",
                       R"({"level":0,"steps":[],"hash":"00ff"})",
                       R"({"level":0,"steps":[],"hash":"00FF00FF00FF00FF"})",
                       R"({"level":0,"steps":[],"seconds":0})",
                       R"({"level":0,"steps":[],"seconds":-3.5})",
                       R"({"level":0,"steps":[],"seconds":"9.5"})"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(app::Replay::FromJson(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(ReplayTest, RecordingKeepsOnlyChanges) {
  app::Replay r;
  // The second flag is R and the third J. Step 1 repeats the keys of step 0 and adds no entry,
  // step 5 adds J and step 6 drops it, so four calls leave three entries.
  r.Record(0, {false, true, false});
  r.Record(1, {false, true, false});
  r.Record(5, {false, true, true});
  r.Record(6, {false, true, false});
  EXPECT_EQ(r.ToJson()["steps"].dump(), R"([[0,"R"],[5,"RJ"],[6,"R"]])");
}

TEST(ReplayTest, TheCrashReplayLosesTheHeadTheSameWayEveryRun) {
  std::string args = "--replay " + SourceDir() + "/assets/replays/crash-1.json --seconds 30";
  std::string first = gametest::RunHeadless(args, "replay-crash-1");
  auto line = nlohmann::json::parse(first);
  EXPECT_EQ(line["result"], "lose");
  EXPECT_EQ(line["level"], 1);
  EXPECT_NE(line["broken"].dump().find("\"head\""), std::string::npos);
  // The whole line is compared as text, so it may hold nothing that varies between runs, such as
  // the time of day.
  EXPECT_EQ(gametest::RunHeadless(args, "replay-crash-2"), first);
}

const std::string kCrash = SourceDir() + "/assets/replays/crash-1.json";

/// A copy of the crash replay in the test's temp folder, with `hash` (when
/// empty: unstamped, with neither hash nor time).
std::string CrashCopy(const std::string& name, const std::string& hash) {
  nlohmann::json j = nlohmann::json::parse(gametest::FileText(kCrash));
  if (hash.empty()) {
    j.erase("hash");
    j.erase("seconds");
  } else {
    // The stored time stays as it was, so the hash is the one thing wrong with this copy.
    j["hash"] = hash;
  }
  std::string path = ::testing::TempDir() + "/" + name;
  std::ofstream(path) << j.dump();
  return path;
}

// Plays a replay file with a data folder emptied beforehand and gives back both status and full
// output. RunHeadless, in contrast, gives a text that parses as the result line.
gametest::GameRun Replayed(const std::string& path, const std::string& dataDir) {
  std::string dir = ::testing::TempDir() + "/" + dataDir;
  std::filesystem::remove_all(dir);
  return gametest::RunGame("--headless --data-dir '" + dir + "' --replay " + path +
                           " --seconds 30");
}

TEST(ReplayTest, ADriftedRunStillReportsButSaysDivergedAndExitsThree) {
  // The wrong hash is well formed, so the file is accepted and the difference shows only once the
  // run has ended. That is why a result is still expected beside status 3. The untouched replay is
  // the control.
  gametest::GameRun run = Replayed(CrashCopy("drifted.json", "0123456789abcdef"), "drifted");
  EXPECT_EQ(run.code, 3);
  EXPECT_NE(run.output.find("replay diverged"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"result\":\"lose\""), std::string::npos) << run.output;
  gametest::GameRun same = Replayed(kCrash, "not-drifted");
  EXPECT_EQ(same.code, 0) << same.output;
  EXPECT_EQ(same.output.find("replay diverged"), std::string::npos);
}

TEST(ReplayTest, StampingWritesTheRunsHashAndTimeAndKeepsTheSteps) {
  std::string path = CrashCopy("stamped.json", "");
  gametest::GameRun stamp = gametest::RunGame("--headless --data-dir '" + ::testing::TempDir() +
                                              "/stamp' --replay " + path + " --stamp --seconds 30");
  ASSERT_EQ(stamp.code, 0) << stamp.output;
  nlohmann::json stamped = nlohmann::json::parse(gametest::FileText(path));
  nlohmann::json shipped = nlohmann::json::parse(gametest::FileText(kCrash));
  // The copy went in with neither hash nor time, so the values found now come from this run.
  // Matching the shipped file also means that a change to the game which alters this run fails
  // here until that file is stamped again.
  EXPECT_EQ(stamped["steps"], shipped["steps"]);
  EXPECT_EQ(stamped["hash"], shipped["hash"]);
  EXPECT_EQ(stamped["seconds"], shipped["seconds"]);
  EXPECT_EQ(Replayed(path, "stamped").code, 0);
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
  // The crash replay presses the keys in place of a player while the run is being recorded.
  std::string live =
      gametest::RunHeadless("--level 1 --replay " + SourceDir() +
                                "/assets/replays/crash-1.json --record " + file + " --seconds 30",
                            "replay-live");
  gametest::GameRun replayed = Replayed(file, "replay-recorded");
  EXPECT_EQ(replayed.code, 0) << "the recording carries the hash its run ended with";
  EXPECT_EQ(nlohmann::json::parse(gametest::FileText(file))["hash"],
            nlohmann::json::parse(live)["hash"]);
  // Every field of the result has to match, beyond the hash compared above.
  EXPECT_EQ(nlohmann::json::parse(gametest::RunHeadless("--replay " + file + " --seconds 30",
                                                        "replay-recorded-line")),
            nlohmann::json::parse(live));
}

std::string SolutionPath(int map) {
  return SourceDir() + "/assets/replays/map-" + std::to_string(map) + ".json";
}

TEST(ReplayTest, DamagedReplaysAreRefusedWithAReasonOrReadAsSoundReplays) {
  std::vector<gametest::Mutation> cases =
      gametest::Mutate(gametest::FileText(SolutionPath(1)), 7, 300);
  // What a mutation rarely reaches.
  cases.insert(cases.end(),
               {{"bonus as text", R"({"level":1,"bonus":"yes","steps":[]})"},
                {"bonus null", R"({"level":1,"bonus":null,"steps":[]})"},
                {"steps as text", R"({"level":1,"steps":"R"})"},
                {"steps null", R"({"level":1,"steps":null})"},
                {"level past 32 bits", R"({"level":4294967297,"steps":[]})"},
                {"step past 64 bits", R"({"level":1,"steps":[[18446744073709551615,"R"]]})"},
                {"nested 100000 deep", gametest::DeeplyNested(100'000)}});
  int refused = 0;
  for (const gametest::Mutation& m : cases) {
    gametest::HangGuard guard(m.what);
    std::string error;
    // Damaged text may not even be JSON, so this goes through FromText, which has to turn a parse
    // failure into an error message instead of throwing.
    std::optional<app::Replay> r = app::Replay::FromText(m.text, error);
    if (!r) {
      EXPECT_FALSE(error.empty()) << m.what;
      ++refused;
      continue;
    }
    // Some damage leaves a readable replay, so being accepted is no failure. What is accepted must
    // then keep the rules: a level from 0, and steps from 0 that rise strictly.
    EXPECT_GE(r->level, 0) << m.what;
    for (size_t i = 0; i < r->steps.size(); ++i) {
      EXPECT_GE(r->steps[i].step, 0) << m.what;
      if (i > 0) {
        EXPECT_GT(r->steps[i].step, r->steps[i - 1].step) << m.what;
      }
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(ReplayTest, ALevelOutsideTheMapListIsRefusedWithTheRangeAndStatus2) {
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "replay-range";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "level99.json") << R"({"level":99,"steps":[[0,"R"]]})";
  std::ofstream(dir / "bonus-text.json") << R"({"level":1,"bonus":"yes","steps":[]})";
  // An empty message marks the case that must play. The range messages stop before the last
  // position, so adding maps does not break them. 2147483647 still fits in 32 bits and is turned
  // down by the map list; 4294967297 does not fit and is turned down as a number.
  const std::pair<std::string, std::string> cases[] = {
      {"--level 99", "--level: there is no normal map 99: they are 0 to "},
      {"--level 2147483647", "--level: there is no normal map 2147483647: they are 0 to "},
      {"--level 4294967297",
       "--level needs a map position (a whole number from 0), got 4294967297"},
      {"--level -1", "--level needs a map position (a whole number from 0), got -1"},
      {"--level 1 --bonus", ""},
      {"--level 99 --bonus", "--level: there is no bonus map 99: they are 0 to "},
      {"--replay " + (dir / "level99.json").string(), "level99.json: there is no normal map 99"},
      {"--replay " + (dir / "bonus-text.json").string(),
       R"(bonus-text.json: "bonus": expected true or false, got "yes")"},
      {"--seconds nan --level 1", "--seconds needs a number from 0 to 86400, got nan"},
  };
  for (const auto& [args, message] : cases) {
    // The short limit keeps the accepted run brief. `args` comes after it, so the nan case gives
    // --seconds a second time.
    gametest::GameRun run = gametest::RunGame("--headless --seconds 0.1 --data-dir '" +
                                              (dir / "data").string() + "' " + args);
    if (message.empty()) {
      EXPECT_EQ(run.code, 0) << args << "\n" << run.output;
      EXPECT_NE(run.output.find(R"("bonus":true)"), std::string::npos) << run.output;
      EXPECT_NE(run.output.find(R"("level":1)"), std::string::npos) << run.output;
      continue;
    }
    EXPECT_EQ(run.code, 2) << args << "\n" << run.output;
    EXPECT_NE(run.output.find(message), std::string::npos) << args << "\n" << run.output;
    // A refused start must print no result, or a reader of the output could take it for a played
    // run.
    EXPECT_EQ(run.output.find(R"("result")"), std::string::npos) << args << "\n" << run.output;
  }
  std::filesystem::remove_all(dir);
}

TEST(ReplayTest, ARecordingOfAWinningSolutionIsThatSolutionStepForStep) {
  std::string file = ::testing::TempDir() + "/recorded-map-1.json";
  std::string live = gametest::RunHeadless(
      "--replay " + SolutionPath(1) + " --record " + file + " --seconds 60", "record-map-1");
  EXPECT_EQ(nlohmann::json::parse(live)["result"], "win") << live;
  std::string error;
  std::optional<app::Replay> solution = app::Replay::Load(SolutionPath(1), error);
  std::optional<app::Replay> recorded = app::Replay::Load(file, error);
  ASSERT_TRUE(solution && recorded) << error;
  // Taking the last entry of an empty list would be undefined, so the test stops here first.
  ASSERT_FALSE(recorded->steps.empty());
  // The recording closes with an entry that lets go of every key.
  EXPECT_EQ(recorded->steps.back().keys, app::ReplayKeys{});
  recorded->steps.pop_back();
  // Everything ToJson writes is compared, not the steps alone.
  EXPECT_EQ(recorded->ToJson(), solution->ToJson());
  // The closing entry was removed in memory only. The file still has it, and the run must end the
  // same with it.
  std::string replayed =
      gametest::RunHeadless("--replay " + file + " --seconds 60", "record-map-1b");
  EXPECT_EQ(nlohmann::json::parse(replayed), nlohmann::json::parse(live));
}

}  // namespace
