/*
 * Builds one small run in code and checks that it survives saving and loading, that its ghost
 * blends poses between samples, and that damaged text is either refused with a reason or read as a
 * run that keeps its invariants. The saved form is the replay's JSON with the ghost added under
 * "ghost". The damage tests change that text and pass it straight to FromText, while the file
 * tests go through Save and Load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <string>

#include "Mutations.h"
#include "app/BestRun.h"
#include "platform/store/TempDir.h"

namespace {

// A small best run: two bones, four samples every five steps.
app::BestRun SmallRun() {
  app::BestRun run;
  run.replay.level = 2;
  run.replay.Record(0, {false, true, false});
  run.replay.RecordJump(7);
  run.replay.Record(8, {false, true, false});
  run.replay.Record(20, {});
  run.replay.hash = "0123456789abcdef";
  run.ghost.skin = "Origin";
  run.ghost.baseSkin = "AgentNoir";
  run.ghost.bones = {"frame", "wheel"};
  // Each frame holds one pose more than there are bones, here three for two. The values grow
  // evenly with the sample number, so a blended pose is easy to work out by hand, and the wheel
  // passes 360 between samples 0 and 1 to exercise the wrap.
  for (int i = 0; i < 4; ++i) {
    float x = static_cast<float>(i);
    float wheel = std::fmod(350.0f + 20.0f * x, 360.0f);  // 350, 10, 30, 50
    run.ghost.frames.push_back({{{x, 1}, 0}, {{x + 1, 2}, wheel}, {{x, 0}, 10.0f * x}});
  }
  return run;
}

// Must produce the layout that FromText reads, since the damage cases are made from it.
std::string Text(const app::BestRun& run) {
  nlohmann::json j = run.replay.ToJson();
  j["ghost"] = run.ghost.ToJson();
  return j.dump();
}

TEST(BestRunTest, SavedRunLoadsAsItWasAndPosesBlendBetweenSamples) {
  storetest::TempDir dir;
  std::string path = app::BestRun::PathOf((dir.path() / "runs").string(), 2);
  EXPECT_EQ(std::filesystem::path(path).filename(), "level_2.json");
  std::string error;
  ASSERT_TRUE(SmallRun().Save(path, error)) << error;
  std::optional<app::BestRun> back = app::BestRun::Load(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->replay.ToJson(), SmallRun().replay.ToJson());
  EXPECT_EQ(back->ghost.ToJson(), SmallRun().ghost.ToJson());
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));

  app::GhostRun::Frame poses;
  // Step 12 at five steps a sample is 12 / 5 = 2.4, so x is 2.4 and the last pose, at 10 degrees a
  // sample, stands at 24.
  ASSERT_TRUE(back->ghost.PosesAt(12, poses));  // 2/5 of the way from sample 2 to 3
  ASSERT_EQ(poses.size(), 3u);
  EXPECT_FLOAT_EQ(poses[0].position.x, 2.4f);
  EXPECT_FLOAT_EQ(poses[2].rotation, 24.0f);
  // Step 2 is 0.4 of the way to sample 1: 350 + 0.4 * 20 = 358. Blending the raw numbers 350 and
  // 10 would give 214 instead.
  ASSERT_TRUE(back->ghost.PosesAt(2, poses));
  EXPECT_NEAR(poses[1].rotation, 358.0f, 1e-3) << "turns the short way round, 350 to 10";
  // Sample 3 starts at step 15 and covers five steps, so 19 is the last step with a pose and 20 is
  // past the end.
  EXPECT_TRUE(back->ghost.PosesAt(19, poses)) << "the last sample holds to its own end";
  EXPECT_FALSE(back->ghost.PosesAt(20, poses));
  EXPECT_FALSE(back->ghost.PosesAt(-1, poses));
}

TEST(BestRunTest, DamagedRunFilesAreRefusedWithAReasonOrReadAsSoundRuns) {
  std::string original = Text(SmallRun());
  std::vector<gametest::Mutation> cases = gametest::Mutate(original, 11, 400);
  // Each of these is no run.
  std::vector<gametest::Mutation> refused;
  nlohmann::json j = nlohmann::json::parse(original);
  // Each change is made to a fresh copy of the sound run, so a refusal can only come from that one
  // change.
  auto with = [&](const char* what, auto change) {
    nlohmann::json copy = j;
    change(copy["ghost"]);
    refused.push_back({what, copy.dump()});
  };
  with("no ghost", [&](nlohmann::json& g) { g = nullptr; });
  with("every 0", [](nlohmann::json& g) { g["every"] = 0; });
  with("every huge", [](nlohmann::json& g) { g["every"] = 1e12; });
  with("every fractional", [](nlohmann::json& g) { g["every"] = 2.5; });
  with("a frame short", [](nlohmann::json& g) { g["frames"][1].erase(0); });
  with("a pose as text", [](nlohmann::json& g) { g["frames"][0][4] = "1"; });
  with("a pose past any map", [](nlohmann::json& g) { g["frames"][2][0] = 1e300; });
  with("bones as text", [](nlohmann::json& g) { g["bones"] = "frame"; });
  with("a bone as a number", [](nlohmann::json& g) { g["bones"][0] = 5; });
  with("skin missing", [](nlohmann::json& g) { g.erase("skin"); });
  with("frames missing", [](nlohmann::json& g) { g.erase("frames"); });
  refused.push_back({"nested 100000 deep", gametest::DeeplyNested(100'000)});
  // Written as raw text because 1e999 is beyond the range of a double, so no json value could hold
  // it and be dumped.
  refused.push_back({"a number too large", R"({"level":1,"steps":[],"ghost":{"every":1e999}})"});
  for (const gametest::Mutation& m : refused) {
    std::string error;
    EXPECT_FALSE(app::BestRun::FromText(m.text, error)) << m.what;
    EXPECT_FALSE(error.empty()) << m.what;
  }
  // A mutation may leave the text valid, so both outcomes are allowed: a refusal must give a
  // reason, and an accepted run must keep the rules checked below.
  for (const gametest::Mutation& m : cases) {
    gametest::HangGuard guard(m.what);
    std::string error;
    std::optional<app::BestRun> run = app::BestRun::FromText(m.text, error);
    if (!run) {
      EXPECT_FALSE(error.empty()) << m.what;
      continue;
    }
    const app::GhostRun& g = run->ghost;
    EXPECT_GE(g.every, 1) << m.what;
    app::GhostRun::Frame poses;
    for (const app::GhostRun::Frame& f : g.frames) {
      ASSERT_EQ(f.size(), g.bones.size() + 1) << m.what;
      for (const app::GhostRun::Pose& p : f)
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.rotation)) << m.what;
    }
    // Ends only when PosesAt refuses a step, so it visits every step the ghost covers: 20 for the
    // undamaged run, four samples of five steps.
    for (long step = 0; g.PosesAt(step, poses); ++step) EXPECT_EQ(poses.size(), g.bones.size() + 1);
  }
}

TEST(BestRunTest, AFileThatIsNoRunIsRefusedNamingIt) {
  storetest::TempDir dir;
  std::string error;
  EXPECT_FALSE(app::BestRun::Load((dir.path() / "level_9.json").string(), error));
  EXPECT_NE(error.find("level_9.json"), std::string::npos) << error;
  // A folder with the run's name exists but cannot be read as a file. The error string is reused,
  // and looking for level_8.json makes sure the message belongs to this second load.
  std::filesystem::create_directories(dir.path() / "level_8.json");
  EXPECT_FALSE(app::BestRun::Load((dir.path() / "level_8.json").string(), error));
  EXPECT_NE(error.find("level_8.json"), std::string::npos) << error;
}

}  // namespace
