#include "app/UiScript.h"

#include <gtest/gtest.h>

#include "GameProcess.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {
namespace fs = std::filesystem;

TEST(UiScript, ReadsEveryActionAndRejectsMalformedOnesWithTheirStep) {
  std::string error;
  auto steps = app::ParseUiScript(
      R"([{"tap":"btnPlay"},{"hold":"btnright"},{"wait":1.5},{"release":"btnright"},
          {"screenshot":"a.png"},{"expect_visible":"goWin"},
          {"expect_text":["PanelWinLose/txtCoin","50"]},{"wait_for":["PanelHome/btnPlay",4]},
          {"drive":"map-1.json"}])",
      error);
  ASSERT_EQ(steps.size(), 9u) << error;
  EXPECT_EQ(steps[2].kind, app::UiScriptStep::Kind::Wait);
  EXPECT_DOUBLE_EQ(steps[2].seconds, 1.5);
  EXPECT_EQ(steps[5].argument, "goWin");
  EXPECT_EQ(steps[6].argument, "PanelWinLose/txtCoin");
  EXPECT_EQ(steps[6].text, "50");
  EXPECT_EQ(steps[7].kind, app::UiScriptStep::Kind::WaitFor);
  EXPECT_DOUBLE_EQ(steps[7].seconds, 4);
  EXPECT_EQ(steps[8].kind, app::UiScriptStep::Kind::Drive);

  struct Case {
    const char* text;
    const char* error;
  };
  for (Case c :
       {Case{R"({"tap":"x"})", "expected a JSON list of actions"},
        Case{R"([{"tap":"x"},{"press":"y"}])", R"(step 2 {"press":"y"}: unknown action "press")"},
        Case{R"([{"wait":"soon"}])", R"(step 1 {"wait":"soon"}: wait needs a number of seconds)"},
        Case{R"([{"tap":"a","wait":1}])",
             R"(step 1 {"tap":"a","wait":1}: expected an object with one action)"},
        Case{R"([{"expect_text":"x"}])",
             R"(step 1 {"expect_text":"x"}: expect_text needs [target, text])"},
        Case{R"([{"wait_for":["x",-1]}])",
             R"(step 1 {"wait_for":["x",-1]}: wait_for needs [target, seconds])"}}) {
    error.clear();
    EXPECT_TRUE(app::ParseUiScript(c.text, error).empty());
    EXPECT_EQ(error, c.error);
  }
}

// Seeded byte-level damage to a good script: every variant parses to steps
// or to one error naming a step, never to a crash or a half-read script.
TEST(UiScript, DamagedScriptsEndInStepsOrAClearError) {
  const std::string good =
      R"([{"tap":"PanelHome/btnPlay"},{"drive":"map-1.json"},{"wait_for":["PanelWinLose/txtCoin",60]},
          {"expect_text":["PanelWinLose/txtCoin","50"]},{"wait":1.5}])";
  std::mt19937 rng(14);
  const std::string noise = "[]{}\",:0-9eE.x ";
  for (int i = 0; i < 2000; ++i) {
    std::string text = good;
    for (int cuts = 1 + static_cast<int>(rng() % 4); cuts > 0; --cuts) {
      size_t at = rng() % text.size();
      if (rng() % 2)
        text[at] = noise[rng() % noise.size()];
      else
        text.erase(at, 1 + rng() % 6);
      if (text.empty()) text = "[";
    }
    std::string error;
    std::vector<app::UiScriptStep> steps = app::ParseUiScript(text, error);
    if (error.empty()) continue;
    EXPECT_TRUE(steps.empty()) << text;
    EXPECT_TRUE(error.rfind("step ", 0) == 0 || error == "expected a JSON list of actions")
        << error;
  }
}

gametest::GameRun Game(const fs::path& script, const fs::path& data) {
  return gametest::RunGame("--ui-demo --headless --script '" + script.string() + "' --data-dir '" +
                           data.string() + "'");
}

TEST(UiScript, DrivesTheDemoHeadlessAndFailsOnAnElementThatIsNotShown) {
  fs::path dir = fs::temp_directory_path() / "ui_script_test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::path shot = dir / "after.png";
  std::ofstream(dir / "good.json") << R"([{"wait":0.7},{"tap":"btnCollect"},{"wait":1.2},
      {"expect_visible":"CoinCount"},{"screenshot":")" +
                                          shot.string() + R"("}])";
  gametest::GameRun good = Game(dir / "good.json", dir / "data");
  EXPECT_EQ(good.code, 0) << good.output;
  EXPECT_NE(good.output.find(R"("ok":true)"), std::string::npos) << good.output;
  EXPECT_TRUE(fs::exists(shot));

  // The coin template stays hidden until a burst takes copies of it.
  std::ofstream(dir / "hidden.json")
      << R"([{"expect_visible":"CoinCount"},{"tap":"CoinTemplate"}])";
  gametest::GameRun hidden = Game(dir / "hidden.json", dir / "data");
  EXPECT_EQ(hidden.code, 1);
  EXPECT_NE(
      hidden.output.find(R"(step 2 {"tap":"CoinTemplate"}: no element "CoinTemplate" is shown)"),
      std::string::npos)
      << hidden.output;
  std::ofstream(dir / "missing.json") << R"([{"hold":"btnNope"}])";
  gametest::GameRun missing = Game(dir / "missing.json", dir / "data");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.output.find(R"(step 1 {"hold":"btnNope"}: no element "btnNope" is shown)"),
            std::string::npos)
      << missing.output;
  fs::remove_all(dir);
}

}  // namespace
