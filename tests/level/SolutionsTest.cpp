#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "core/SourceDir.h"
#include "level/ShippedAssets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

namespace {
using gametest::kAssets;

/// The headless outcome line of one run of the game on its own data folder.
nlohmann::json Outcome(const std::string& args, const std::string& dataDir) {
  std::string out = gametest::RunHeadless(args, dataDir);
  // The last argument turns exceptions off, so output that is not JSON comes back discarded. It
  // then becomes an object with a "result" but no "level", which is how the tests below tell a
  // failed run from a lost one.
  auto line = nlohmann::json::parse(out, nullptr, false);
  return line.is_discarded() ? nlohmann::json{{"result", "no outcome: " + out}} : line;
}

struct MapCase {
  std::string name;  // "map-3", "bonus-1"
  int position;
  bool bonus;
};

/// Every map of the level list, normal and bonus.
std::vector<MapCase> ShippedMaps() {
  std::ifstream in(kAssets + "/templates/LevelFlow.json");
  nlohmann::json flow = nlohmann::json::parse(in);
  std::vector<MapCase> maps;
  for (const auto& c : flow["components"]) {
    if (c["type"] != "MapController") continue;
    for (size_t i = 0; i < c["fields"]["maps"].size(); ++i)
      maps.push_back({"map-" + std::to_string(i), static_cast<int>(i), false});
    for (size_t i = 0; i < c["fields"]["mapBouns"].size(); ++i)
      maps.push_back({"bonus-" + std::to_string(i), static_cast<int>(i), true});
  }
  return maps;
}

/// Runs `args(map)` for every map, four games at a time, and gives the
/// outcomes in order. `tag` keeps the data folders of tests that run side by
/// side apart.
template <class Args>
std::vector<nlohmann::json> RunAll(const std::vector<MapCase>& maps, const std::string& tag,
                                   Args args) {
  // With 35 maps this gives eight batches of four and a last one of three, which the std::min
  // below cuts short.
  constexpr size_t kAtOnce = 4;
  std::vector<nlohmann::json> out;
  for (size_t first = 0; first < maps.size(); first += kAtOnce) {
    std::vector<std::future<nlohmann::json>> runs;
    for (size_t i = first; i < std::min(first + kAtOnce, maps.size()); ++i)
      runs.push_back(std::async(std::launch::async, [&m = maps[i], &tag, args] {
        return Outcome(args(m), "solutions-" + tag + "-" + m.name);
      }));
    // Waiting in launch order keeps the results in map order, whichever game ends first.
    for (auto& r : runs) out.push_back(r.get());
  }
  return out;
}

/// A replay file holding `keys` from the first step on, for map `m`.
std::string HoldFromStart(const MapCase& m, const std::string& keys) {
  auto path = std::filesystem::temp_directory_path() / ("hold-" + keys + "-" + m.name + ".json");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // its path reaches the game.
  std::ofstream(path) << nlohmann::json{
      {"level", m.position},
      {"bonus", m.bonus},
      {"steps", {{0, keys}}}}.dump();
  return path.string();
}

/// Where the framing report of map `m`'s solution run goes.
std::filesystem::path FramingFile(const MapCase& m) {
  return std::filesystem::temp_directory_path() / ("framing-" + m.name + ".jsonl");
}

bool Overlap(const nlohmann::json& a, const nlohmann::json& b) {
  auto f = [](const nlohmann::json& r, int i) { return r[i].get<double>(); };
  return f(a, 0) < f(b, 0) + f(b, 2) && f(b, 0) < f(a, 0) + f(a, 2) &&
         f(a, 1) < f(b, 1) + f(b, 3) && f(b, 1) < f(a, 1) + f(a, 3);
}

/// What the player saw of a solution, at every sample: the rider on screen
/// and at least 12 % of the screen's height, and neither it nor the road
/// under and ahead of it under a control, the banner or the top buttons.
void ExpectFramed(const MapCase& m) {
  std::ifstream in(FramingFile(m));
  int samples = 0;
  for (std::string text; std::getline(in, text);) {
    nlohmann::json s = nlohmann::json::parse(text);
    const nlohmann::json& r = s["rider"];
    std::string at = m.name + " at " + s["t"].dump() + " s: " + text;
    ++samples;
    EXPECT_GE(r[3].get<double>(), 0.12 * s["screen"][1].get<double>()) << at;
    EXPECT_TRUE(r[0] >= 0 && r[1] >= 0 &&
                r[0].get<double>() + r[2].get<double>() <= s["screen"][0] &&
                r[1].get<double>() + r[3].get<double>() <= s["screen"][1])
        << "off screen: " << at;
    for (const nlohmann::json& b : s["blocked"]) EXPECT_FALSE(Overlap(r, b)) << "covered: " << at;
    EXPECT_TRUE(s["overlaps"].empty()) << "the road is covered: " << at;
  }
  EXPECT_GT(samples, 0) << m.name << ": no framing report";
}

TEST(Solutions, EveryShippedMapIsWonByItsRecordedSolution) {
  std::vector<MapCase> maps = ShippedMaps();
  ASSERT_EQ(maps.size(), 35u);  // thirty normal maps and five bonus maps
  auto outcomes = RunAll(maps, "replay", [](const MapCase& m) {
    return "--replay " + kAssets + "/replays/" + m.name + ".json --seconds 90 --framing " +
           FramingFile(m).string();
  });
  for (size_t i = 0; i < maps.size(); ++i) {
    std::ifstream file(kAssets + "/replays/" + maps[i].name + ".json");
    nlohmann::json replay = nlohmann::json::parse(file);
    ASSERT_TRUE(replay.contains("hash")) << maps[i].name << ": every solution carries its hash";
    EXPECT_EQ(outcomes[i]["hash"], replay["hash"]) << maps[i].name << " drifted";
    EXPECT_EQ(outcomes[i]["seconds"], replay["seconds"])
        << maps[i].name << ": its time is the map's par and must be the run's";
    EXPECT_EQ(outcomes[i]["result"], "win") << maps[i].name << ": " << outcomes[i].dump();
    EXPECT_EQ(outcomes[i]["level"], maps[i].position) << maps[i].name;
    EXPECT_EQ(outcomes[i]["bonus"], maps[i].bonus) << maps[i].name;
    ExpectFramed(maps[i]);
  }
}

// The longest a solution may stand still: a timed hazard that makes the
// player wait longer is a level spent waiting.
constexpr double kLongestWait = 3.0;

TEST(Solutions, AWaitIsTheLongestStopWithoutHeadwayAndWhereItWas) {
  MapCase first{"map-1", 1, false};
  auto path = std::filesystem::temp_directory_path() / "wait-then-ride.json";
  std::ofstream(path)
      << nlohmann::json{{"level", 1}, {"bonus", false}, {"steps", {{0, ""}, {100, "R"}}}}.dump();
  nlohmann::json waited =
      Outcome("--replay " + path.string() + " --seconds 4 --progress", "solutions-wait-idle");
  ASSERT_TRUE(waited.contains("wait")) << waited.dump();
  // Two seconds idle, and the moments it takes to get going.
  EXPECT_GE(waited["wait"]["seconds"].get<double>(), 2.0) << waited.dump();
  EXPECT_LT(waited["wait"]["seconds"].get<double>(), 4.0) << "it rode on: " << waited.dump();
  EXPECT_LT(waited["wait"]["from"].get<double>(), 0.5) << waited.dump();
  nlohmann::json rode = Outcome("--replay " + HoldFromStart(first, "R") + " --seconds 3 --progress",
                                "solutions-wait-ride");
  EXPECT_LT(rode["wait"]["seconds"].get<double>(), 1.0) << rode.dump();
  EXPECT_GT(rode["xMax"].get<double>(), waited["wait"]["x"].get<double>() + 50) << rode.dump();
}

TEST(Solutions, NoSolutionStandsWaitingMoreThanThreeSeconds) {
  std::vector<MapCase> maps = ShippedMaps();
  auto outcomes = RunAll(maps, "pace", [](const MapCase& m) {
    return "--replay " + kAssets + "/replays/" + m.name + ".json --seconds 90 --progress";
  });
  for (size_t i = 0; i < maps.size(); ++i) {
    ASSERT_TRUE(outcomes[i].contains("wait")) << maps[i].name << ": " << outcomes[i].dump();
    const nlohmann::json& wait = outcomes[i]["wait"];
    EXPECT_LE(wait["seconds"].get<double>(), kLongestWait)
        << maps[i].name << " waits from " << wait["from"] << " s at x " << wait["x"];
  }
}

TEST(Solutions, StandingStillNeverWinsAMap) {
  std::vector<MapCase> maps = ShippedMaps();
  auto outcomes = RunAll(maps, "still", [](const MapCase& m) {
    return "--level " + std::to_string(m.position) + (m.bonus ? " --bonus" : "") + " --seconds 30";
  });
  for (size_t i = 0; i < maps.size(); ++i) {
    // A run that gave no outcome would also pass the "not a win" check, so the level field has to
    // prove that the game really ran.
    EXPECT_TRUE(outcomes[i].contains("level")) << maps[i].name << ": " << outcomes[i].dump();
    EXPECT_NE(outcomes[i]["result"], "win") << maps[i].name << ": " << outcomes[i].dump();
  }
}

TEST(Solutions, HoldingRightAloneWinsNoMapAfterTheTutorial) {
  std::vector<MapCase> maps = ShippedMaps();
  // Only normal map 0 is dropped; bonus map 0 has the same position and stays in.
  std::erase_if(maps, [](const MapCase& m) { return !m.bonus && m.position == 0; });
  auto outcomes = RunAll(maps, "right", [](const MapCase& m) {
    return "--replay " + HoldFromStart(m, "R") + " --seconds 90";
  });
  for (size_t i = 0; i < maps.size(); ++i) {
    EXPECT_TRUE(outcomes[i].contains("level")) << maps[i].name << ": " << outcomes[i].dump();
    EXPECT_NE(outcomes[i]["result"], "win") << maps[i].name << ": " << outcomes[i].dump();
  }
}

}  // namespace
