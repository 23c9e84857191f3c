/*
 * Measures what the game's physics layer costs on top of Box2D, and what loading and placing a map
 * costs. A crate map is written to a temporary file and read back through the real map loader,
 * while BuildBare lays out the same scene by hand. The two layouts must be changed together, or
 * the step comparison no longer times equal worlds.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/content/LoadReport.h"
#include "platform/engine/EngineFixture.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
using nlohmann::json;
constexpr int kBoxes = 299;  // plus the ground: 300 bodies

// A Tiled map of a ground strip and a grid of crates (32 px per unit).
std::string WriteCrateMap() {
  json objects = json::array();
  objects.push_back(
      {{"id", 1}, {"name", "Ground"}, {"x", 0}, {"y", 3200 - 32}, {"width", 3200}, {"height", 32}});
  // Thirty crates to a row, so 299 fill nine rows and leave 29 in the tenth. Tiled measures y
  // downwards from the top: crate 31 has its corner at (112, 3064) and its centre at (128, 3080),
  // which is 4 units right and 3.75 up from the bottom of the 3200 px map.
  for (int i = 0; i < kBoxes; ++i)
    objects.push_back({{"id", i + 2},
                       {"name", "Crate"},
                       {"class", "Rigidbody2D"},
                       {"x", 64 + (i % 30) * 48},
                       {"y", 3200 - 96 - (i / 30) * 40},
                       {"width", 32},
                       {"height", 32}});
  json map = {{"width", 100},
              {"height", 100},
              {"tilewidth", 32},
              {"tileheight", 32},
              {"layers", {{{"type", "objectgroup"}, {"name", "L"}, {"objects", objects}}}}};
  std::string path = (std::filesystem::temp_directory_path() / "bench_crates.tmj").string();
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before the loader opens it.
  std::ofstream(path) << map.dump();
  return path;
}

std::unique_ptr<engine::GameObject> LoadCrates() {
  // Static, so the file is written on the first call and later calls time the loading alone.
  static std::string path = WriteCrateMap();
  content::TemplateLibrary library(std::filesystem::temp_directory_path().string());
  content::LoadReport report(path);
  return content::TiledMapLoader::Load(path, library, report);
}

// The same bodies made directly in a bare Box2D world.
void BuildBare(b2World& world) {
  b2BodyDef ground;
  ground.position.Set(50, 0.5f);
  b2PolygonShape strip;
  strip.SetAsBox(50, 0.5f);
  world.CreateBody(&ground)->CreateFixture(&strip, 1.0f);
  for (int i = 0; i < kBoxes; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    // The same centres as in the map file, in units: crate 31 lands at 2.5 + 1.5 = 4 and 2.5 +
    // 1.25 = 3.75. The lowest crates start one unit above the ground and fall.
    def.position.Set(2.5f + static_cast<float>(i % 30) * 1.5f,
                     2.5f + static_cast<float>(i / 30) * 1.25f);
    def.angularDamping = 0.05f;
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2FixtureDef fd;
    fd.shape = &box;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    world.CreateBody(&def)->CreateFixture(&fd);
  }
}

// One physics step of the 300-body map through the layer (transform sync and
// contact events included) against bare Box2D stepping the same bodies.
void BM_Step300LayerVsBareBox2D(benchmark::State& state) {
  enginetest::VirtualEngine w;
  w.engine.Instantiate(*LoadCrates());
  auto& layer = w.engine.System<physics::PhysicsWorld>();
  b2World bare(b2Vec2(0, -9.81f));
  BuildBare(bare);
  using Clock = std::chrono::steady_clock;
  double layerTime = 0, bareTime = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    // Both worlds advance by the same 0.02 s in each iteration, so they go through the falling and
    // settling in parallel. The benchmark's own time covers both steps; the counters tell them
    // apart.
    layer.OnFixedStep(0.02f);
    auto t1 = Clock::now();
    bare.Step(0.02f, 8, 3);
    auto t2 = Clock::now();
    layerTime += std::chrono::duration<double>(t1 - t0).count();
    bareTime += std::chrono::duration<double>(t2 - t1).count();
  }
  double n = static_cast<double>(state.iterations());
  state.counters["layer_us"] = 1e6 * layerTime / n;
  state.counters["bare_us"] = 1e6 * bareTime / n;
  state.counters["layer_over_bare"] = bareTime > 0 ? layerTime / bareTime : 0;
}
// A fixed count keeps runs comparable, since the cost changes as the crates land: 500 steps are 10
// simulated seconds.
BENCHMARK(BM_Step300LayerVsBareBox2D)->Iterations(500)->Unit(benchmark::kMicrosecond);

// Loading the map file and placing it in the world.
void BM_MapLoadAndInstantiate(benchmark::State& state) {
  enginetest::VirtualEngine w;
  for (auto _ : state) {
    engine::GameObject* map = w.engine.Instantiate(*LoadCrates());
    benchmark::DoNotOptimize(map);
    // Removing the map, with a zero-length frame after it, stays outside the timing and keeps maps
    // from piling up between iterations.
    state.PauseTiming();
    w.engine.Destroy(map);
    w.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapLoadAndInstantiate)->Unit(benchmark::kMillisecond);

// Instantiating the already loaded map (the cost of a level restart).
void BM_MapInstantiate(benchmark::State& state) {
  enginetest::VirtualEngine w;
  // Loaded once before the loop and kept alive through it, as each iteration instantiates from
  // this same object.
  auto map = LoadCrates();
  for (auto _ : state) {
    engine::GameObject* live = w.engine.Instantiate(*map);
    benchmark::DoNotOptimize(live);
    state.PauseTiming();
    w.engine.Destroy(live);
    w.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapInstantiate)->Unit(benchmark::kMillisecond);

}  // namespace
