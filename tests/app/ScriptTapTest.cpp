/*
 * Plays short JSON scripts on the game scene and checks how a tap treats an element that cannot be
 * pressed yet, or at all. Play parses the text, hands the steps to a runner component in the
 * engine and steps frames until it finishes, so a test can read the outcome from the runner it
 * returns.
 */
#include "app/UiScript.h"
#include "app/UiScriptRunner.h"
#include "rewards/PanelLuckyPopup.h"
#include "ui/GameFixture.h"

namespace {

// A script played on the game scene until it ends (or 20 s pass).
class ScriptTapTest : public uitest::GameFixture {
 protected:
  app::UiScriptRunner& Play(const std::string& text) {
    std::string error;
    auto* runner = vm.engine.CreateObject("UiScript")->AddComponent<app::UiScriptRunner>();
    runner->file = "tap.json";
    runner->steps = app::ParseUiScript(text, error);
    EXPECT_EQ(error, "");
    // At most 1200 frames, 20 s at 60 frames a second; a script that hangs leaves the runner
    // unfinished for the caller's checks to catch.
    for (int i = 0; i < 60 * 20 && !runner->finished(); ++i) vm.Frame();
    return *runner;
  }
  PanelLuckyPopup& Spin() { return UIManager::Instance->Get<PanelLuckyPopup>(); }
};

TEST_F(ScriptTapTest, ATapOnAScreenStillOpeningWaitsUntilItTakesInputAndThenActs) {
  StartPlayed();
  // Closed on the frame after the tap that opens it: the pop-up is still coming in.
  app::UiScriptRunner& run =
      Play(R"([{"tap":"PanelHome/btnSpin"},{"tap":"PanelLuckyPopup/btnClose"},{"wait":1.5}])");
  EXPECT_TRUE(run.finished());
  EXPECT_EQ(run.error(), "");
  EXPECT_FALSE(Spin().IsShowing) << "the close tap was taken, not dropped";
}

TEST_F(ScriptTapTest, ATapOnAnElementThatNeverTakesInputFailsSayingWhy) {
  StartPlayed();
  struct Case {
    const char* script;
    const char* problem;
  };
  // In the first case the spin has been started, so the close button is there but dimmed for the
  // whole 1 s allowed; in the second no such element is shown, and the tap gives up after 0.5 s.
  for (
      Case c :
      {Case{
           R"([{"tap":"PanelHome/btnSpin"},{"wait":1},{"tap":"PanelLuckyPopup/btnSpin"},
                         {"tap":["PanelLuckyPopup/btnClose",1]}])",
           R"({"tap":["PanelLuckyPopup/btnClose",1]}: "PanelLuckyPopup/btnClose" took no input within 1 s: it is dimmed)"},
       Case{
           R"([{"tap":["PanelLuckyPopup/nothing",0.5]}])",
           R"({"tap":["PanelLuckyPopup/nothing",0.5]}: "PanelLuckyPopup/nothing" took no input within 0.5 s: it is not shown)"}}) {
    app::UiScriptRunner& run = Play(c.script);
    EXPECT_TRUE(run.failed()) << c.script;
    EXPECT_EQ(run.problem(), c.problem);
  }
}

}  // namespace
