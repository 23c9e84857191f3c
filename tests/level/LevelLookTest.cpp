/*
 * Replays every map's solution in a headless game, takes screenshots at three moments and fails if
 * the bottom pixel row shows a sky or scenery colour. The replay names come from the level flow
 * template, each run writes its own script and pictures, and the pictures are then sampled here.
 * Runs go in parallel, while results are checked in map order.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "core/SourceDir.h"
#include "level/ShippedAssets.h"
#include "level/scenery/LevelTheme.h"

namespace {
using gametest::kAssets;

namespace fs = std::filesystem;

/// Every map's solution replay, normal maps then bonus maps.
std::vector<std::string> Solutions() {
  std::ifstream in(kAssets + "/templates/LevelFlow.json");
  nlohmann::json flow = nlohmann::json::parse(in);
  std::vector<std::string> out;
  for (const auto& c : flow["components"]) {
    if (c["type"] != "MapController") continue;
    // Only the length of each list matters: a map's position gives its replay name, so a map added
    // to the template needs a replay file with the matching number.
    for (size_t i = 0; i < c["fields"]["maps"].size(); ++i)
      out.push_back("map-" + std::to_string(i));
    for (size_t i = 0; i < c["fields"]["mapBouns"].size(); ++i)
      out.push_back("bonus-" + std::to_string(i));
  }
  return out;
}

/// Screenshots of a solution at `seconds` into it; their files, or nothing on a failed run.
std::vector<std::string> Shoot(const std::string& name, const std::vector<double>& seconds) {
  fs::path dir = fs::path(::testing::TempDir()) / ("look-" + name);
  fs::create_directories(dir);
  nlohmann::json script = nlohmann::json::array();
  std::vector<std::string> shots;
  double clock = 0;
  for (double t : seconds) {
    // Script waits follow one another, so `seconds` must ascend: 1.5, 6 and 11 become waits of
    // 1.5, 4.5 and 5.
    script.push_back({{"wait", t - clock}});
    clock = t;
    shots.push_back((dir / (std::to_string(static_cast<int>(t * 10)) + ".png")).string());
    script.push_back({{"screenshot", shots.back()}});
  }
  // The temporary stream closes at the end of this statement, so the script is fully written
  // before the game starts and reads it.
  std::ofstream(dir / "script.json") << script.dump();
  std::string out =
      gametest::RunHeadless("--replay " + kAssets + "/replays/" + name + ".json --script '" +
                                (dir / "script.json").string() + "'",
                            "look-data-" + name);
  // Parsing without exceptions turns garbled output into a discarded value, which ends as an empty
  // list and fails the caller's size check.
  auto line = nlohmann::json::parse(out, nullptr, false);
  if (line.is_discarded() || !line.value("ok", false)) return {};
  return shots;
}

/// The flat colours of every theme's sky and scenery, and the canvas's own
/// clear colour (what shows where nothing is drawn).
std::vector<render::Color> SkyColours() {
  std::vector<render::Color> out{render::Color::Hex(0x9AD3F0)};
  for (const LevelTheme& t : LevelThemes())
    out.insert(out.end(), {t.skyTop, t.skyHorizon, t.far.color, t.near.color, t.near.detail});
  return out;
}

/// Pixels along the bottom row of a screenshot that show sky or scenery.
int SkyAtTheBottom(const std::string& png) {
  SDL_Surface* s = IMG_Load(png.c_str());
  // -1 rather than 0, so that an unreadable picture fails the test instead of passing as free of
  // sky.
  if (!s) return -1;
  // Fixes the byte order to red, green, blue, alpha whatever the file's format, as the reads below
  // expect. Rows lie `pitch` bytes apart, which can be more than four times the width.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  auto* row = static_cast<uint8_t*>(rgba->pixels) + (rgba->h - 1) * rgba->pitch;
  int sky = 0;
  std::vector<render::Color> colours = SkyColours();
  for (int x = 0; x < rgba->w; x += 4) {
    render::Color c{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
    sky += std::find(colours.begin(), colours.end(), c) != colours.end();
  }
  SDL_FreeSurface(rgba);
  return sky;
}

TEST(LevelLook, NoFrameOfAnySolutionShowsSkyBelowTheGround) {
  std::vector<std::string> maps = Solutions();
  std::vector<std::future<std::vector<std::string>>> runs;
  for (const std::string& m : maps)
    runs.push_back(std::async(std::launch::async, [m] { return Shoot(m, {1.5, 6, 11}); }));
  for (size_t i = 0; i < maps.size(); ++i) {
    // Blocks until that run is done. If the assertion below returns early, destroying the
    // remaining futures still waits for their runs.
    std::vector<std::string> shots = runs[i].get();
    ASSERT_EQ(shots.size(), 3u) << maps[i] << ": the screenshot run failed";
    for (const std::string& shot : shots) EXPECT_EQ(SkyAtTheBottom(shot), 0) << shot;
  }
}

}  // namespace
