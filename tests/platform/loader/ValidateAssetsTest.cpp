/*
 * Runs the game as a separate process with --validate-assets and checks its exit code and
 * messages. The shipped assets must pass; the broken cases are made in a temporary copy, so the
 * real assets are never touched. One test spoils a map, the other spoils string tables and UI
 * screens. Messages are searched for as parts of the output, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "GameProcess.h"
#include "core/SourceDir.h"
#include "platform/store/TempDir.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

using gametest::RunGame;

TEST(ValidateAssets, PassesOnTheShippedAssetsAndFailsOnABrokenCopy) {
  std::string shipped = SourceDir() + "/assets";
  gametest::GameRun good = RunGame("--validate-assets --assets " + shipped);
  EXPECT_EQ(good.code, 0) << good.output;
  // The comma is part of the search, so "10 problems" cannot match.
  EXPECT_NE(good.output.find(", 0 problems"), std::string::npos);

  storetest::TempDir temp;
  const fs::path& copy = temp.path();
  fs::create_directories(copy / "maps");
  // The templates are copied whole, while the maps folder gets a single bad file.
  fs::copy(shipped + "/templates", copy / "templates", fs::copy_options::recursive);
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the game reads it. Its two objects fail in different ways, and both must be reported.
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

  // Playing the same file gives exit code 2, where validating it gave 1.
  gametest::GameRun map =
      RunGame("--headless --seconds 0.1 --map " + (copy / "maps" / "bad.tmj").string());
  EXPECT_EQ(map.code, 2) << "a bad input file";
  EXPECT_NE(map.output.find("unknown class Crat"), std::string::npos) << map.output;
}

}  // namespace

namespace {
// A copy of the shipped texts and one screen, broken: a text too wide in
// English, an id English lacks.
TEST(ValidateAssets, TextsMustBeInEveryTableAndFitTheirRectangles) {
  std::string shipped = SourceDir() + "/assets";
  storetest::TempDir temp;
  const fs::path& copy = temp.path();
  fs::create_directories(copy / "ui");
  fs::copy(shipped + "/text", copy / "text", fs::copy_options::recursive);
  nlohmann::json zh = nlohmann::json::parse(std::ifstream(copy / "text" / "zh.json"));
  // Added to one table alone, so the key counts as missing from en.json, both in the table and
  // where the screen uses it.
  zh["texts"]["only.zh"] = "中";
  std::ofstream(copy / "text" / "zh.json") << zh.dump();
  // Wide and Shrinks show the same text at size 30, but Wide has 90 units of width and no minSize,
  // while Shrinks has 200 and may go down to 8. Lone uses the key that English lacks.
  std::ofstream(copy / "ui" / "PanelTry.json") << R"({"name": "PanelTry", "anchor": "stretch",
    "children": [
      {"name": "Wide", "size": [90, 40], "text": {"key": "bonus.offer", "size": 30}},
      {"name": "Shrinks", "size": [200, 40], "text": {"key": "bonus.offer", "size": 30, "minSize": 8}},
      {"name": "Lone", "size": [200, 40], "text": {"key": "only.zh", "size": 20}}]})";
  // Holds its words directly instead of a key, which is an error of its own.
  std::ofstream(copy / "ui" / "PanelWords.json") << R"({"name": "PanelWords",
    "children": [{"name": "Words", "size": [200, 40], "text": {"text": "Play", "size": 20}}]})";
  gametest::GameRun bad = RunGame("--validate-assets --assets " + copy.string());
  EXPECT_EQ(bad.code, 1);
  std::string file = (copy / "ui" / "PanelTry.json").string();
  // The overflow of Wide is expected in both languages, each quoted with its text.
  for (const std::string& want : std::vector<std::string>{
           file + ": PanelTry/Wide: text overflows by ",
           "(en: \"Watch an ad to play a bonus level!\")", "(zh: \"观看广告，挑战奖励关卡！\")",
           file + ": PanelTry/Lone: text \"only.zh\" is missing from en.json",
           (copy / "text" / "en.json").string() + ": only.zh: missing (zh.json has it)",
           "\"Play\" has words: give it a \"key\" from the string tables"})
    EXPECT_NE(bad.output.find(want), std::string::npos) << want << "\n" << bad.output;
  EXPECT_EQ(bad.output.find("PanelTry/Shrinks"), std::string::npos) << "it may shrink to fit";
}
}  // namespace
