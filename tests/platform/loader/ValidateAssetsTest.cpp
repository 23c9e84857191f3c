#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/SourceDir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

using gametest::RunGame;

TEST(ValidateAssets, PassesOnTheShippedAssetsAndFailsOnABrokenCopy) {
  std::string shipped = SourceDir() + "/assets";
  gametest::GameRun good = RunGame("--validate-assets --assets " + shipped);
  EXPECT_EQ(good.code, 0) << good.output;
  EXPECT_NE(good.output.find(", 0 problems"), std::string::npos);

  fs::path copy = fs::temp_directory_path() / "validate_broken_assets";
  fs::remove_all(copy);
  fs::create_directories(copy / "maps");
  fs::copy(shipped + "/templates", copy / "templates", fs::copy_options::recursive);
  std::ofstream(copy / "maps" / "bad.tmj")
      << R"({"layers":[{"type":"objectgroup","name":"L","objects":[{"id":4,"name":"Crate","class":"Crat"}]}]})";
  gametest::GameRun bad = RunGame("--validate-assets --assets " + copy.string());
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.output.find((copy / "maps" / "bad.tmj").string() +
                            ": object (4, Crate): class: unknown class Crat"),
            std::string::npos)
      << bad.output;

  gametest::GameRun map =
      RunGame("--headless --seconds 0.1 --map " + (copy / "maps" / "bad.tmj").string());
  EXPECT_EQ(map.code, 1);
  EXPECT_NE(map.output.find("unknown class Crat"), std::string::npos) << map.output;
  fs::remove_all(copy);
}

}  // namespace

namespace {

TEST(ValidateAssets, RefusesALevelListWhoseMapIndexIsNotItsPositionMinusOne) {
  fs::path copy = fs::temp_directory_path() / "validate_level_index";
  fs::remove_all(copy);
  fs::create_directories(copy / "maps");
  std::string shipped = SourceDir() + "/assets";
  fs::copy(shipped + "/templates", copy / "templates", fs::copy_options::recursive);
  fs::copy(shipped + "/riders", copy / "riders", fs::copy_options::recursive);
  fs::copy(shipped + "/audio", copy / "audio", fs::copy_options::recursive);
  fs::copy(shipped + "/maps", copy / "maps", fs::copy_options::recursive);
  // Map 3 numbered as its position, the way the old list was.
  std::ifstream in(copy / "maps" / "level_3.tmj");
  nlohmann::json map = nlohmann::json::parse(in);
  in.close();
  for (auto& p : map["properties"])
    if (p["name"] == "Index") p["value"] = 3;
  std::ofstream(copy / "maps" / "level_3.tmj") << map.dump();
  gametest::GameRun run = RunGame("--validate-assets --assets " + copy.string());
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.output.find("templates/LevelFlow.json: maps[3] (maps/level_3.tmj): Index: is 3, "
                            "expected 2"),
            std::string::npos)
      << run.output;
  fs::remove_all(copy);
}

}  // namespace
