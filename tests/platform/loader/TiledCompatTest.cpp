/*
 * Checks that maps saved by Tiled 1.8 still load as before and that the Tiled project files in the
 * assets match what the game writes today. Maps go through LoadTiled, and Describe flattens the
 * resulting trees into lines of text, so two trees can be compared as lists and a mismatch can be
 * read in the test output. The project files are checked by running the game itself and comparing
 * its output with the shipped copies.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "GameProcess.h"
#include "app/TiledProjectMode.h"
#include "core/SourceDir.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TiledMapLoader.h"

namespace {
namespace fs = std::filesystem;
const fs::path kSource = SourceDir();
// Built from kSource, so it must stay below it: globals in one file are initialised in the order
// they are defined.
const std::string kAssets = (kSource / "assets").string();

// Load errors count as non-fatal failures and the result is returned regardless, so callers check
// the pointer before using it.
std::unique_ptr<engine::GameObject> LoadTiled(const fs::path& path) {
  content::TemplateLibrary library(kAssets);
  content::LoadReport report(path.string());
  auto map = content::TiledMapLoader::Load(path.string(), library, report);
  EXPECT_TRUE(report.ok()) << path << ":\n" << testing::PrintToString(report.errors());
  return map;
}

/// Every object of the tree, as "path: components @ x, y" lines.
void Describe(const engine::GameObject& o, const std::string& path, std::vector<std::string>& out) {
  std::string line = path + ":";
  for (const auto& c : o.components()) {
    const content::ComponentType* t = content::ComponentRegistry::Global().Find(*c);
    // A component that the registry does not know shows as "?" instead of vanishing, so the number
    // of components still has to match.
    line += " " + (t ? t->name() : std::string("?"));
  }
  engine::Vec2 at = o.transform().position();
  char where[64];
  // Rounds to hundredths, so small float differences need not count: 1.2341 and 1.2338 both read
  // 1.23.
  std::snprintf(where, sizeof where, " @ %.2f, %.2f %s", std::round(at.x * 100) / 100,
                std::round(at.y * 100) / 100, o.activeSelf() ? "" : "(inactive)");
  out.push_back(line + where);
  for (int i = 0; i < o.transform().childCount(); ++i) {
    const engine::GameObject& ch = o.transform().GetChild(i)->gameObject();
    // The index goes before the name, as in "map/0Layer", so siblings with equal names keep
    // separate paths and a changed order shows up.
    Describe(ch, path + "/" + std::to_string(i) + ch.name(), out);
  }
}

std::vector<std::string> Describe(const engine::GameObject& root) {
  std::vector<std::string> out;
  Describe(root, root.name(), out);
  return out;
}

TEST(TiledCompat, MapsSavedByTiled18LoadToTheSameObjectsAsTheOriginals) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(kSource / "tests/level/maps/tiled18")) {
    SCOPED_TRACE(entry.path().string());
    std::ifstream in(entry.path());
    nlohmann::json saved = nlohmann::json::parse(in);
    // Really written by Tiled 1.8: no map class, classes only as "type".
    ASSERT_EQ(saved.value("tiledversion", "").rfind("1.8", 0), 0u);
    EXPECT_FALSE(saved.contains("class"));
    // The map as the level tools wrote it when Tiled saved it again (the
    // level set has changed since).
    auto original =
        LoadTiled(kSource / "tests/level/maps/tiled18-originals" / entry.path().filename());
    auto resaved = LoadTiled(entry.path());
    ASSERT_TRUE(original && resaved);
    EXPECT_EQ(Describe(*resaved), Describe(*original));
    ++checked;
  }
  // Keeps the test from passing when the folder is empty and the loop never runs.
  EXPECT_GE(checked, 2);
}

TEST(TiledCompat, AClasslessMapIsALevelMapOnlyWhenItSetsFields) {
  // Neither map is expected to name a class; what tells them apart is whether their properties set
  // fields, which gives one component here and none for the gallery.
  auto level = LoadTiled(kSource / "tests/level/maps/tiled18/level_5.tmj");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->components().size(), 1u);  // the MapBase its properties set
  auto gallery = LoadTiled(kSource / "assets/maps/physics_fixture.tmj");
  ASSERT_TRUE(gallery);
  EXPECT_TRUE(gallery->components().empty());
}

TEST(TiledCompat, TheShippedTiledProjectIsCurrent) {
  auto read = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  fs::path out = fs::temp_directory_path() / "tiled_project_now";
  fs::create_directories(out);
  gametest::GameRun run = gametest::RunGame("--tiled-project " + out.string());
  // Without a successful run there is nothing to compare, so the test stops here.
  ASSERT_EQ(run.code, 0) << run.output;
  // After adding a class, a field or a template: build/game --tiled-project
  for (const char* file :
       {app::TiledProjectMode::kProjectFile, app::TiledProjectMode::kObjectTypesFile}) {
    // The game writes straight into the scratch folder, so any folder in the constant is dropped
    // on that side.
    fs::path name = fs::path(file).filename();
    // Compares inside EXPECT_TRUE so that a failure prints the file name and not two whole files.
    EXPECT_TRUE(read(kSource / "assets" / file) == read(out / name)) << name << " is out of date";
  }
  nlohmann::json project = nlohmann::json::parse(read(out / "ragdoll-rider.tiled-project"));
  // Looks for a field on a part of a template, spelled as a child path and then Component.field,
  // to prove that such fields are offered in the project too.
  bool springHasForce = false;
  for (const auto& t : project["propertyTypes"])
    if (t["name"] == "SpringPad")
      for (const auto& m : t["members"]) springHasForce |= m["name"] == "Plunger/Spring.Force";
  EXPECT_TRUE(springHasForce);
  fs::remove_all(out);
}

}  // namespace
