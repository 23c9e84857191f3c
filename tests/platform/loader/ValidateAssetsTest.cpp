#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/SourceDir.h"
#include "platform/store/TempDir.h"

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

  storetest::TempDir temp;
  const fs::path& copy = temp.path();
  fs::create_directories(copy / "maps");
  fs::copy(shipped + "/templates", copy / "templates", fs::copy_options::recursive);
  std::ofstream(copy / "maps" / "bad.tmj")
      << R"({"layers":[{"type":"objectgroup","name":"L","objects":[{"id":4,"name":"Crate","class":"Crat"},
            {"id":5,"name":"Box","class":"Rigidbody2D","width":32,"height":32,
             "properties":[{"name":"drag","type":"float","value":-1}]}]}]})";
  gametest::GameRun bad = RunGame("--validate-assets --assets " + copy.string());
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.output.find((copy / "maps" / "bad.tmj").string() +
                            ": object (4, Crate): class: unknown class Crat"),
            std::string::npos)
      << bad.output;
  EXPECT_NE(bad.output.find((copy / "maps" / "bad.tmj").string() +
                            ": object (5, Box): drag: value out of range [0, 1000]"),
            std::string::npos)
      << bad.output;

  gametest::GameRun map =
      RunGame("--headless --seconds 0.1 --map " + (copy / "maps" / "bad.tmj").string());
  EXPECT_EQ(map.code, 2) << "a bad input file";
  EXPECT_NE(map.output.find("unknown class Crat"), std::string::npos) << map.output;
}

}  // namespace
