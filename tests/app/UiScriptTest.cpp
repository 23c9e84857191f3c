/*
 * Checks the UI script reader and the runs it feeds, from single steps up to the whole game
 * started as its own process. Parser tests call ParseUiScript directly and hold it to one rule: a
 * script gives either its steps or an error with no steps. Process tests write scripts into a
 * temporary folder, start the game on them and read the exit code and output, where 0 is a script
 * that passed, 1 one that failed while playing and 2 one refused before it played.
 */
#include "app/UiScript.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

#include "GameProcess.h"
#include "Mutations.h"
#include "platform/store/TempDir.h"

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
  // ASSERT, because the lines below index up to steps[8] and would read past the end of a shorter
  // list.
  ASSERT_EQ(steps.size(), 9u) << error;
  EXPECT_EQ(steps[2].kind, app::UiScriptStep::Kind::Wait);
  EXPECT_DOUBLE_EQ(steps[2].seconds, 1.5);
  EXPECT_EQ(steps[5].argument, "goWin");
  EXPECT_EQ(steps[6].argument, "PanelWinLose/txtCoin");
  EXPECT_EQ(steps[6].text, "50");
  EXPECT_EQ(steps[7].kind, app::UiScriptStep::Kind::WaitFor);
  EXPECT_DOUBLE_EQ(steps[7].seconds, 4);
  EXPECT_EQ(steps[8].kind, app::UiScriptStep::Kind::Drive);
  EXPECT_DOUBLE_EQ(steps[0].seconds, app::UiScriptStep::kTapWait);
  auto longer = app::ParseUiScript(R"([{"tap":["btnPlay",12]}])", error);
  ASSERT_EQ(longer.size(), 1u) << error;
  EXPECT_EQ(longer[0].argument, "btnPlay");
  EXPECT_DOUBLE_EQ(longer[0].seconds, 12);

  struct Case {
    const char* text;
    const char* error;
  };
  // Steps count from 1 and the message quotes the faulty one: in the second case the tap is fine
  // and "press" is step 2. The good step before it is dropped too, as the result must be empty.
  for (Case c :
       {Case{R"({"tap":"x"})", "expected a JSON list of actions"},
        Case{R"([{"tap":"x"},{"press":"y"}])", R"(step 2 {"press":"y"}: unknown action "press")"},
        Case{R"([{"wait":"soon"}])", R"(step 1 {"wait":"soon"}: wait needs a number of seconds)"},
        Case{R"([{"tap":"a","wait":1}])",
             R"(step 1 {"tap":"a","wait":1}: expected an object with one action)"},
        Case{R"([{"expect_text":"x"}])",
             R"(step 1 {"expect_text":"x"}: expect_text needs [target, text])"},
        Case{R"([{"wait_for":["x",-1]}])",
             R"(step 1 {"wait_for":["x",-1]}: wait_for needs [target, seconds])"},
        Case{R"([{"tap":["x",-1]}])", R"(step 1 {"tap":["x",-1]}: tap needs [target, seconds])"}}) {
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
      // About half the hits overwrite one character with JSON-like noise; the others erase 1 to 6
      // characters, and erase stops by itself at the end of the text.
      if (rng() % 2)
        text[at] = noise[rng() % noise.size()];
      else
        text.erase(at, 1 + rng() % 6);
      // The text must not stay empty, or the next rng() % text.size() would divide by zero.
      if (text.empty()) text = "[";
    }
    std::string error;
    std::vector<app::UiScriptStep> steps = app::ParseUiScript(text, error);
    if (error.empty()) continue;
    EXPECT_TRUE(steps.empty()) << text;
    EXPECT_TRUE(error.rfind("step ", 0) == 0 || error.rfind("not JSON: ", 0) == 0 ||
                error == "expected a JSON list of actions")
        << error;
  }
}

gametest::GameRun Game(const fs::path& script, const fs::path& data) {
  return gametest::RunGame("--ui-demo --headless --script '" + script.string() + "' --data-dir '" +
                           data.string() + "'");
}

TEST(UiScript, DrivesTheDemoHeadlessAndFailsOnAnElementThatIsNotShown) {
  storetest::TempDir temp;
  const fs::path& dir = temp.path();
  fs::path shot = dir / "after.png";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the game opens it.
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
  // Step 1 passes and the tap fails: it names no time, so it waits out the default of 5 s for an
  // element that stays hidden.
  gametest::GameRun hidden = Game(dir / "hidden.json", dir / "data");
  EXPECT_EQ(hidden.code, 1);
  EXPECT_NE(
      hidden.output.find(
          R"(step 2 {"tap":"CoinTemplate"}: "CoinTemplate" took no input within 5 s: it is not shown)"),
      std::string::npos)
      << hidden.output;
  std::ofstream(dir / "missing.json") << R"([{"hold":"btnNope"}])";
  gametest::GameRun missing = Game(dir / "missing.json", dir / "data");
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.output.find(R"(step 1 {"hold":"btnNope"}: no element "btnNope" is shown)"),
            std::string::npos)
      << missing.output;
}

TEST(UiScript, DamagedScriptsAreRefusedWithAReasonOrReadAsSoundSteps) {
  const std::string script = R"([{"wait":0.7},{"tap":"btnCollect"},{"hold":"btnright"},
      {"release":"btnright"},{"expect_visible":"CoinCount"},{"screenshot":"after.png"}])";
  std::vector<gametest::Mutation> cases = gametest::Mutate(script, 11, 300);
  // Cases that random damage is unlikely to reach. 1e999 is beyond the range of a double, so
  // reading it as infinity would give a wait without end; the isfinite check below rules that out.
  cases.insert(cases.end(), {{"nested 100000 deep", gametest::DeeplyNested(100'000)},
                             {"NUL in a file name", R"([{"screenshot":"a\u0000b.png"}])"},
                             {"endless wait", R"([{"wait":1e999}])"}});
  int refused = 0;
  for (const gametest::Mutation& m : cases) {
    gametest::HangGuard guard(m.what);
    std::string error;
    std::vector<app::UiScriptStep> steps = app::ParseUiScript(m.text, error);
    if (!error.empty()) {
      EXPECT_TRUE(steps.empty()) << m.what;
      ++refused;
      continue;
    }
    for (const app::UiScriptStep& s : steps) {
      if (s.kind == app::UiScriptStep::Kind::Wait) {
        EXPECT_TRUE(std::isfinite(s.seconds) && s.seconds >= 0) << m.what;
      } else {
        EXPECT_FALSE(s.argument.empty()) << m.what;
        EXPECT_EQ(s.argument.find('\0'), std::string::npos) << m.what;
      }
    }
  }
  // Guards against damage so mild that the refusal branch is not taken once and its check proves
  // nothing.
  EXPECT_GT(refused, 0);
}

TEST(UiScript, AScreenshotThatCannotBeWrittenFailsTheScriptAndABadFileIsRefused) {
  storetest::TempDir temp;
  const fs::path& dir = temp.path();
  struct Case {
    std::string name, text;
    int code;
    std::string message;
  };
  // The first script parses and fails only when the picture is written, hence code 1; the other
  // two are refused while being read, hence 2. The raw string keeps its backslashes, so that
  // message is looked for with its quotes escaped.
  const Case cases[] = {
      {"proc.json", R"([{"wait":0.1},{"screenshot":"/proc/version"}])", 1,
       R"(the screenshot \"/proc/version\" could not be written)"},
      {"nul.json", R"([{"screenshot":"a\u0000b.png"}])", 2,
       "screenshot needs a name without a NUL character"},
      {"deep.json", gametest::DeeplyNested(100'000), 2, "not JSON: nested deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir / c.name) << c.text;
    gametest::GameRun run = Game(dir / c.name, dir / "data");
    EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.name << "\n" << run.output;
    EXPECT_EQ(run.output.find(R"("ok":true)"), std::string::npos) << c.name;
  }
  // Just ends: the FIFO is not read at all.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a game
  // that simply opened it would hang; it has to refuse the file by its type instead.
  gametest::GameRun fifo = Game(dir / "fifo", dir / "data");
  EXPECT_EQ(fifo.code, 2) << fifo.output;
  EXPECT_NE(fifo.output.find("is not a regular file"), std::string::npos) << fifo.output;
}

}  // namespace
