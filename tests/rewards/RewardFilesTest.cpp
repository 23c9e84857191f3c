/*
 * Checks the loaders of the three reward files: the shipped catalogue, daily rewards and lucky
 * spin must load and agree with each other, and damaged copies must be refused with exact
 * messages. Damage is done to a parsed copy of a shipped file, which is written to a temporary
 * folder and loaded from there, so the shipped files are only read. One test makes chosen edits
 * and looks for the expected line, another makes random ones and checks that the result and the
 * report agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "core/EnumNames.h"
#include "platform/content/LoadReport.h"
#include "rewards/RewardFiles.h"

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

struct RewardFilesTest : ::testing::Test {
  // Cleans up in the destructor, so the folder also goes when an ASSERT ends the test early;
  // remove_all accepts a folder that was never created.
  ~RewardFilesTest() override { fs::remove_all(dir); }

  // Returns the full path, which the loaders need and which the expected error lines start with. A
  // second write under the same name replaces the first.
  std::string Write(const std::string& name, const std::string& text) {
    fs::create_directories(dir);
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  }
  static json Shipped(const std::string& name) {
    return json::parse(std::ifstream(rewardfiles::PathOf(name)));
  }

  // The process id keeps test processes that run at the same time from deleting each other's
  // files.
  fs::path dir = fs::temp_directory_path() / ("rewardfiles-" + std::to_string(::getpid()));
};

TEST_F(RewardFilesTest, TheShippedCatalogueOwnsTheNewSavesPairAndHasSpinAndDailyVehicles) {
  content::LoadReport report("catalogue");
  auto c = rewardfiles::LoadCatalogue(rewardfiles::PathOf("catalogue.json"), report);
  ASSERT_TRUE(c) << (report.errors().empty() ? "" : report.errors().front());
  ASSERT_EQ(c->characters.size(), 4u);
  ASSERT_EQ(c->wheels.size(), 6u);
  // Exactly the pair a new save wears may be marked as default, and every other skin or vehicle
  // must not be.
  for (const CharacterDataSo& d : c->characters)
    EXPECT_EQ(d.IsDefault, d.Type == CharacterType::AgentNoir) << CharacterTypeName(d.Type);
  for (const WheelDataSo& w : c->wheels) EXPECT_EQ(w.IsDefault, w.Type == WheelType::Origin);
  auto count = [&](AcquisitionType a) {
    return std::count_if(c->wheels.begin(), c->wheels.end(),
                         [a](const WheelDataSo& w) { return w.acquisitionType == a; });
  };
  EXPECT_GE(count(AcquisitionType::LuckySpin), 1);
  EXPECT_GE(count(AcquisitionType::DaylyLogin), 1);

  content::LoadReport daily("daily"), spin("spin");
  auto days = rewardfiles::LoadDailyReward(rewardfiles::PathOf("daily-reward.json"), daily);
  auto slots = rewardfiles::LoadLuckySpin(rewardfiles::PathOf("lucky-spin.json"), spin);
  ASSERT_TRUE(days && slots);
  // The daily vehicle comes with the login sequence, the spin vehicle with the wheel.
  for (const WheelDataSo& w : c->wheels) {
    // Takes either list, as daily and spin entries both carry a Reward. The type is tested first,
    // so Vehicle() is asked only of rewards that are vehicles.
    auto pays = [&](const auto& list) {
      return std::any_of(list.begin(), list.end(), [&](const auto& d) {
        return d.Reward.type == RewardType::Wheel && d.Reward.Vehicle() == w.Type;
      });
    };
    if (w.acquisitionType == AcquisitionType::DaylyLogin) {
      EXPECT_TRUE(pays(days->Datas)) << WheelTypeName(w.Type);
    }
    if (w.acquisitionType == AcquisitionType::LuckySpin) {
      EXPECT_TRUE(pays(slots->Datas)) << WheelTypeName(w.Type);
    }
  }
}

TEST_F(RewardFilesTest, BrokenRecordsAreRefusedWithWhereAndWhat) {
  // One edit to a shipped file and the problem it must cause, written without the path that the
  // report puts in front.
  struct Case {
    std::string file;
    std::function<void(json&)> edit;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"catalogue.json", [](json& j) { j["characters"][1]["Price"] = "20"; },
       "characters[1]: Price: expected int, got \"20\""},
      {"catalogue.json", [](json& j) { j["characters"][2]["Type"] = "Ninja"; },
       "characters[2]: Type: expected one of the_Titan, Dapper_Gent, Fryer, AgentNoir, got "
       "\"Ninja\""},
      {"catalogue.json", [](json& j) { std::swap(j["wheels"][1], j["wheels"][2]); },
       "wheels[1]: Type: expected bike_1 (vehicles in their order)"},
      {"catalogue.json", [](json& j) { j["characters"][0]["IsDefault"] = false; },
       "characters: AgentNoir: IsDefault: the skin of a new save must be owned"},
      {"catalogue.json", [](json& j) { j["wheels"][3]["Icon"] = "vehicle_bike_9"; },
       "wheels[3]: Icon: no picture named \"vehicle_bike_9\""},
      {"daily-reward.json", [](json& j) { j["Datas"][2]["Id"] = 4; },
       "Datas[2]: Id: expected day 3 (days in order)"},
      {"daily-reward.json", [](json& j) { j["Datas"][6]["Reward"]["Id"] = 9; },
       "Datas[6].Reward: Id: expected 0 to 6, got 9"},
      {"lucky-spin.json", [](json& j) { j["Datas"].erase(7); }, "Datas: expected 8 slots, got 7"},
      {"lucky-spin.json", [](json& j) { j["Datas"][2].erase("ItemRewardReplace"); },
       "Datas[2]: ItemRewardReplace: missing (expected an object)"},
      {"lucky-spin.json", [](json& j) { j["Datas"][0]["Percent"] = -1; },
       "Datas[0]: Percent: expected 0 to 1000000, got -1"},
      {"lucky-spin.json", [](json& j) { j["Datas"][0]["Bonus"] = 1; },
       "Datas[0]: Bonus: unknown field"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh copy, so edits do not add up and the problem can come only
    // from this one.
    json j = Shipped(c.file);
    c.edit(j);
    std::string path = Write(c.file, j.dump());
    content::LoadReport report(path);
    bool loaded = c.file == "catalogue.json" ? rewardfiles::LoadCatalogue(path, report).has_value()
                  : c.file == "daily-reward.json"
                      ? rewardfiles::LoadDailyReward(path, report).has_value()
                      : rewardfiles::LoadLuckySpin(path, report).has_value();
    EXPECT_FALSE(loaded) << c.problem;
    // The whole list is searched, so further errors caused by the same edit do no harm, but the
    // expected line must match to the letter.
    EXPECT_NE(std::find(report.errors().begin(), report.errors().end(), path + ": " + c.problem),
              report.errors().end())
        << c.problem << "\n  got: " << (report.errors().empty() ? "" : report.errors().front());
  }
}

json RewardOddity(std::mt19937& rng) {
  // Values of the wrong type or out of range. The two long numbers lie just outside a 32-bit int,
  // one above its maximum and one below its minimum, and the last two strings are words the files
  // could contain in another place.
  static const json kOdd[] = {nullptr,
                              -1,
                              0,
                              1e300,
                              "x",
                              "",
                              true,
                              json::array(),
                              json::object(),
                              2147483648LL,
                              -2147483649LL,
                              "Wheel",
                              "coin"};
  return kOdd[rng() % std::size(kOdd)];
}

// Walks down from the root by random choices and spoils the node it ends on, either by erasing a
// key or by putting an odd value in its place.
void Mutate(json& j, std::mt19937& rng) {
  json* node = &j;
  for (int depth = 0; depth < 6; ++depth) {
    // Stops at a plain value or an empty container, where there is no child to pick and the modulo
    // below would divide by zero, and otherwise by chance one time in four. Stopping at depth 0
    // replaces the whole document.
    if (!(node->is_object() || node->is_array()) || node->empty() || rng() % 4 == 0) break;
    auto it = node->begin();
    std::advance(it, static_cast<long>(rng() % node->size()));
    // Must return at once, since the erased child can no longer be visited. Array elements are not
    // erased, only replaced.
    if (node->is_object() && rng() % 6 == 0) return static_cast<void>(node->erase(it.key()));
    node = &*it;
  }
  *node = RewardOddity(rng);
}

// Every mutant either loads or is refused with lines of the file's own form;
// none may crash (the suite also runs under the sanitizers).
TEST_F(RewardFilesTest, MutatedFilesNeverCrashTheLoaders) {
  // The fixed seed gives the same mutants on each run, so a failure can be repeated.
  std::mt19937 rng(1234);
  for (const char* name : {"catalogue.json", "daily-reward.json", "lucky-spin.json"}) {
    json original = Shipped(name);
    for (int i = 0; i < 300; ++i) {
      json j = original;
      // One to three changes per mutant. An earlier one may have left a bare value as the root,
      // which Mutate then simply replaces.
      for (int k = 1 + static_cast<int>(rng() % 3); k > 0; --k) Mutate(j, rng);
      std::string text = j.dump();
      // One text in five also loses up to six characters, which mostly breaks the JSON syntax
      // itself and so tests the parsing step. The text is never empty, because dump writes at
      // least one character.
      if (rng() % 5 == 0) text.erase(rng() % text.size(), 1 + rng() % 6);
      std::string path = Write(name, text);
      content::LoadReport report(path);
      bool loaded = std::string(name) == "catalogue.json"
                        ? rewardfiles::LoadCatalogue(path, report).has_value()
                    : std::string(name) == "daily-reward.json"
                        ? rewardfiles::LoadDailyReward(path, report).has_value()
                        : rewardfiles::LoadLuckySpin(path, report).has_value();
      // A loader may neither return data along with errors nor refuse a file without saying why.
      EXPECT_EQ(loaded, report.ok()) << text;
      for (const std::string& line : report.errors())
        EXPECT_EQ(line.rfind(path + ": ", 0), 0u) << line;
    }
  }
}

}  // namespace
