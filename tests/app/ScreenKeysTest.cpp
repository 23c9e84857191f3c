/*
 * Feeds hand-made SDL key and controller events to a WindowEvents object and checks which screens
 * open, close or stay as they are. Each test brings the game to a known screen through the
 * fixture, sends the events, then runs the vm for a while so that pop-ups can move in or out
 * before it looks. One WindowEvents serves a whole test, so a key left down by one step still
 * counts as held in the next.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/KeyBindings.h"
#include "app/RunRecorder.h"
#include "app/WindowEvents.h"
#include "platform/engine/Time.h"
#include "platform/store/TempDir.h"
#include "rewards/RewardScreens.h"
#include "rewards/RewardsContext.h"
#include "ui/PanelLevel.h"
#include "ui/PanelWatch.h"

namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event ButtonEvent(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = 3;
  e.cbutton.button = button;
  return e;
}

// One input of the keyboard or a controller, pressed and let go.
struct Source {
  const char* name;
  SDL_Event down;
  SDL_Event up;
};

Source KeySource(const char* name, SDL_Keycode key) {
  return {name, KeyEvent(key, true), KeyEvent(key, false)};
}
Source PadSource(const char* name, Uint8 button) {
  return {name, ButtonEvent(button, true), ButtonEvent(button, false)};
}

class ScreenKeysTest : public rewardstest::RewardScreens {
 protected:
  // Both events go in with no frame between them, so the press must be taken from the down event
  // itself; code that polled held keys once a frame would miss it.
  void Press(const Source& s) {
    events.Handle(s.down);
    events.Handle(s.up);
  }
  void StartLevel() {
    StartPlayed(0);
    Tap("PanelHome/btnPlay");
    WaitForRider();
  }
  /// Whether the rider moves on in game time over a few frames.
  bool GameTimeMoves() {
    // Asking also runs the vm on for 0.2 s, which adds to the waits around the call. A paused game
    // leaves the time unchanged and so gives false, though the vm is still run.
    double before = engine::Time::TimeSinceStart();
    vm.Run(0.2);
    return engine::Time::TimeSinceStart() > before;
  }
  bool Open(const char* screen) { return UIManager::Instance->Find(screen)->IsShowing; }

  app::WindowEvents events{vm.engine, app::KeyBindings::Defaults()};
};

TEST_F(ScreenKeysTest, PauseFromALevelOpensThePauseScreenAndPauseAgainResumes) {
  StartLevel();
  // The second source starts from the game that the first one resumed, which is why each round
  // begins by asserting that time moves.
  for (const Source& pause :
       {KeySource("Escape", SDLK_ESCAPE), PadSource("Start", SDL_CONTROLLER_BUTTON_START)}) {
    SCOPED_TRACE(pause.name);
    ASSERT_TRUE(GameTimeMoves());
    Press(pause);
    vm.Run(0.5);
    EXPECT_TRUE(PanelPause::IsShow);
    EXPECT_FALSE(GameTimeMoves());
    Press(pause);
    vm.Run(0.7);
    EXPECT_FALSE(Open("PanelPause"));
    EXPECT_TRUE(GameTimeMoves());
  }
}

TEST_F(ScreenKeysTest, OnePressIsOneActionWhateverElseIsHeldOrHowFastItComes) {
  StartLevel();
  events.Handle(KeyEvent(SDLK_ESCAPE, true));
  events.Handle(ButtonEvent(SDL_CONTROLLER_BUTTON_START, true));  // joins the held key
  vm.Run(0.5);
  EXPECT_TRUE(PanelPause::IsShow) << "held pause is no second press";
  // Both inputs must be let go here, or the next Escape would join a pause still held and count
  // for nothing.
  events.Handle(KeyEvent(SDLK_ESCAPE, false));
  events.Handle(ButtonEvent(SDL_CONTROLLER_BUTTON_START, false));
  // Two whole presses arrive with no frame between. The first closes the pop-up; if the second
  // counted too, the pop-up would open again and the check after 0.7 s would fail.
  Press(KeySource("Escape", SDLK_ESCAPE));
  Press(KeySource("Escape", SDLK_ESCAPE));  // while the pop-up starts closing
  vm.Run(0.7);
  EXPECT_FALSE(Open("PanelPause"));
  // The mirror case: a second press that counted would close the pop-up that the first has just
  // asked for.
  Press(KeySource("Escape", SDLK_ESCAPE));
  Press(KeySource("Escape", SDLK_ESCAPE));  // while it opens
  vm.Run(0.5);
  EXPECT_TRUE(PanelPause::IsShow);
}

TEST_F(ScreenKeysTest, BackClosesTheSettingsAndLeavesTheLevelListAsTheirButtonsDo) {
  StartPlayed(0);
  for (const Source& back :
       {KeySource("Backspace", SDLK_BACKSPACE), KeySource("phone back", SDLK_AC_BACK),
        PadSource("B", SDL_CONTROLLER_BUTTON_B)}) {
    SCOPED_TRACE(back.name);
    Tap("PanelHome/btnSetting");
    vm.Run(1);
    ASSERT_TRUE(PanelSetting::IsShow);
    Press(back);
    vm.Run(1.2);
    EXPECT_FALSE(Open("PanelSetting"));
    Tap("PanelHome/btnSelectMap");
    vm.Run(1);
    ASSERT_TRUE(Open("PanelLevel"));
    Press(back);
    vm.Run(1.2);
    EXPECT_FALSE(Open("PanelLevel"));
    EXPECT_TRUE(Shown("PanelHome/btnPlay"));
    Press(back);  // home has no way back
    vm.Run(1.2);
    EXPECT_TRUE(Shown("PanelHome/btnPlay"));
  }
}

TEST_F(ScreenKeysTest, BackResumesFromPauseButPauseCannotOpenOverAResult) {
  StartLevel();
  Press(KeySource("Escape", SDLK_ESCAPE));
  vm.Run(0.5);
  Press(PadSource("B", SDL_CONTROLLER_BUTTON_B));
  vm.Run(0.7);
  EXPECT_FALSE(Open("PanelPause"));
  Die();
  vm.Run(3);
  ASSERT_TRUE(PanelWinLose::IsShow);
  Press(KeySource("Escape", SDLK_ESCAPE));
  vm.Run(0.5);
  EXPECT_FALSE(Open("PanelPause")) << "the result covers the pause button";
}

TEST_F(ScreenKeysTest, WhileWatchingOnlyTheWatchsBackActs) {
  storetest::TempDir dir;
  // Added before the level starts, so the run that ends in the death is recorded and can be
  // watched.
  app::RunRecorder::AddTo(vm.engine, dir.path().string());
  StartLevel();
  vm.Run(1);
  Die();
  vm.Run(3);
  Tap("PanelWinLose/btnWatchLose");
  vm.Run(0.5);
  ASSERT_TRUE(GamePlay::Instance->IsWatching);
  Press(KeySource("Escape", SDLK_ESCAPE));
  Press(PadSource("Start", SDL_CONTROLLER_BUTTON_START));
  vm.Run(0.5);
  EXPECT_FALSE(Open("PanelPause"));
  EXPECT_TRUE(GamePlay::Instance->IsWatching);
  Press(KeySource("Backspace", SDLK_BACKSPACE));
  vm.Run(0.5);
  EXPECT_FALSE(GamePlay::Instance->IsWatching);
  EXPECT_FALSE(Open("PanelWatch"));
  EXPECT_TRUE(PanelWinLose::IsShow) << "back to the result, as the watch's back button does";
}

TEST_F(ScreenKeysTest, TheShopTutorialsDisabledBackIsNotPressed) {
  StartGame();
  WinAndWait();
  Tap("PanelWinLose/btnBackHome");
  vm.Run(1);
  OpenShop();
  ASSERT_TRUE(rewards::IsTutShop());
  Press(KeySource("Backspace", SDLK_BACKSPACE));
  vm.Run(1);
  EXPECT_TRUE(Open("PanelShop"));
  // The click count tells a press that did not reach the button from one that did but left the
  // shop open; it may go to 1 only after the tutorial has ended.
  EXPECT_EQ(Logged("Click_back_shop"), 0);
  Tap("ShopControl/BtnBuy");  // ends the tutorial
  vm.Run(1.5);
  Press(PadSource("B", SDL_CONTROLLER_BUTTON_B));
  vm.Run(1);
  EXPECT_EQ(Logged("Click_back_shop"), 1);
  EXPECT_TRUE(Shown("PanelHome/btnPlay"));
}

}  // namespace
