/*
 * Feeds hand-made SDL events to app::WindowEvents and checks which game actions the engine's input
 * then holds. Keys, controller buttons and the stick all end in the same few engine keys, which
 * Held turns into a short string. Bindings come from the defaults or from the save store, which
 * the fixture opens in memory before a test body runs. Other tests work on KeyBindings directly:
 * how a key moves between actions, and how damaged or older saved records are read.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/KeyBindings.h"
#include "app/WindowEvents.h"
#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/store/SaveStore.h"
#include "ui/KeyRemap.h"

namespace {

using app::PlayerAction;

// Only the keycode is filled in, because the bindings are stored and compared as SDL_Keycode
// values.
SDL_Event Key(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}

// The default id matches the one in Stick, so buttons and stick belong to the same controller
// unless a test passes another id.
SDL_Event PadButton(Uint8 button, bool down, SDL_JoystickID id = 7) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = id;
  e.cbutton.button = button;
  return e;
}

// SDL axis values run from -32768 to 32767, with negative meaning left on this axis.
SDL_Event Stick(Sint16 value, SDL_JoystickID id = 7) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = id;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  e.caxis.value = value;
  return e;
}

class InputRoutesTest : public ::testing::Test {
 protected:
  InputRoutesTest() { store::SaveStore::OpenInMemory(); }
  /// Left, right, jump, pause and back as the rider and the screens read them.
  std::string Held() {
    // The letters come in the fixed order L, R, J, P, B, so expected strings must keep to it: left
    // with jump is "LJ". Engine keys stand for actions here, not for the physical key: pressing W
    // also reads as Space and gives "J".
    const engine::Input& in = vm.engine.input();
    return std::string(in.GetKey(engine::Key::Left) ? "L" : "") +
           (in.GetKey(engine::Key::Right) ? "R" : "") + (in.GetKey(engine::Key::Space) ? "J" : "") +
           (in.GetKey(engine::Key::Escape) ? "P" : "") + (in.GetKey(engine::Key::Back) ? "B" : "");
  }
  // No test here advances a frame, so Held shows the state right after Handle returns.
  enginetest::VirtualEngine vm;
};

TEST_F(InputRoutesTest, KeysControllerButtonsAndTheStickHoldTheSameActions) {
  app::WindowEvents events(vm.engine, app::KeyBindings::Defaults());
  struct Step {
    SDL_Event event;
    const char* held;
  };
  // The rows form one continuous sequence and each expected string depends on the rows before it,
  // so they cannot be reordered or removed singly. An action stays held until its last source lets
  // go: with the right arrow and D both down, releasing the arrow still leaves "R".
  for (const Step& s : std::vector<Step>{{Key(SDLK_RIGHT, true), "R"},
                                         {Key(SDLK_d, true), "R"},
                                         {Key(SDLK_RIGHT, false), "R"},  // D still holds it
                                         {Key(SDLK_d, false), ""},
                                         {Key(SDLK_a, true), "L"},
                                         {Key(SDLK_w, true), "LJ"},
                                         {Key(SDLK_a, false), "J"},
                                         {Key(SDLK_w, false), ""},
                                         {PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), "R"},
                                         {PadButton(SDL_CONTROLLER_BUTTON_A, true), "RJ"},
                                         {PadButton(SDL_CONTROLLER_BUTTON_A, false), "R"},
                                         {PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false), ""},
                                         {Stick(-30000), "L"},
                                         {Stick(-5000), ""},  // inside the dead zone
                                         {Stick(20000), "R"},
                                         {Key(SDLK_RIGHT, true), "R"},
                                         {Stick(0), "R"},  // the key still holds it
                                         {Key(SDLK_RIGHT, false), ""},
                                         {PadButton(SDL_CONTROLLER_BUTTON_START, true), "P"},
                                         {PadButton(SDL_CONTROLLER_BUTTON_START, false), ""},
                                         {PadButton(SDL_CONTROLLER_BUTTON_B, true), "B"},
                                         {PadButton(SDL_CONTROLLER_BUTTON_B, false), ""},
                                         {Key(SDLK_ESCAPE, true), "P"},
                                         {Key(SDLK_ESCAPE, false), ""},
                                         {Key(SDLK_BACKSPACE, true), "B"},
                                         {Key(SDLK_AC_BACK, true), "B"},
                                         {Key(SDLK_BACKSPACE, false), "B"},
                                         {Key(SDLK_AC_BACK, false), ""}}) {
    events.Handle(s.event);
    EXPECT_EQ(Held(), s.held) << "after event " << s.event.type;
  }
}

TEST_F(InputRoutesTest, AnUnpluggedControllerReleasesWhatItHeldAndTouchEndsControllerUse) {
  app::WindowEvents events(vm.engine, app::KeyBindings::Defaults());
  events.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
  events.Handle(Key(SDLK_SPACE, true));
  // The last event was a key press, so using the keyboard does not end controller use.
  EXPECT_TRUE(vm.engine.input().ControllerInUse());
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // The id must match the one the buttons were sent with, as only the holds of that controller are
  // released. Right came from controller 7 and goes; jump came from the space key and stays.
  removed.cdevice.which = 7;
  events.Handle(removed);
  EXPECT_EQ(Held(), "J") << "the keyboard's jump stays held";
  // A different id stands for a second controller, whose press must count although the first was
  // removed.
  events.Handle(PadButton(SDL_CONTROLLER_BUTTON_A, true, 9));
  EXPECT_TRUE(vm.engine.input().ControllerInUse());
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  events.Handle(finger);
  EXPECT_FALSE(vm.engine.input().ControllerInUse()) << "the on-screen controls come back";
}

TEST_F(InputRoutesTest, RemappedKeysAreSavedAndDriveTheGameInsteadOfTheOldOnes) {
  {
    app::KeyBindings bindings = app::KeyBindings::Defaults();
    // Binding replaces all keys of the action: Jump had space and W, and afterwards has K alone.
    bindings.Bind(PlayerAction::Jump, SDLK_k);
    bindings.Bind(PlayerAction::Right, SDLK_a);  // taken from Left
  }
  app::WindowEvents events(vm.engine, app::KeyBindings::Load());
  events.Handle(Key(SDLK_k, true));
  EXPECT_EQ(Held(), "J");
  events.Handle(Key(SDLK_k, false));
  events.Handle(Key(SDLK_SPACE, true));
  EXPECT_EQ(Held(), "") << "space is no longer bound";
  events.Handle(Key(SDLK_a, true));
  EXPECT_EQ(Held(), "R");
  events.Handle(Key(SDLK_a, false));
  // Left lost A to Right but still has its arrow key.
  events.Handle(Key(SDLK_LEFT, true));
  EXPECT_EQ(Held(), "L");
}

TEST_F(InputRoutesTest, AKeyPressedWhileTheSettingsWaitBecomesTheActionsKeyWithoutActing) {
  app::WindowEvents events(vm.engine, app::KeyBindings::Defaults());
  // KeyRemap::Current is expected to be set once a WindowEvents exists, so `events` has to be
  // created first.
  ASSERT_NE(KeyRemap::Current, nullptr);
  int done = 0;
  // The callback holds `done` by reference and is expected to run once, on the key press that ends
  // the wait.
  KeyRemap::Current->Listen("Pause", [&] { ++done; });
  events.Handle(Key(SDLK_p, true));
  EXPECT_EQ(Held(), "") << "taken by the wait, not pressed";
  EXPECT_EQ(done, 1);
  // The swallowed press is released first, so that the next press of P is a fresh one and acts as
  // Pause.
  events.Handle(Key(SDLK_p, false));
  events.Handle(Key(SDLK_p, true));
  EXPECT_EQ(Held(), "P");
  events.Handle(Key(SDLK_p, false));
  events.Handle(Key(SDLK_ESCAPE, true));
  EXPECT_EQ(Held(), "");
  // Loading afresh shows that the new key was saved, and that it replaced Escape instead of
  // joining it.
  EXPECT_EQ(app::KeyBindings::Load().KeysOf(PlayerAction::Pause), std::vector<SDL_Keycode>{SDLK_p});
}

TEST_F(InputRoutesTest, AnActionThatGivesUpItsOnlyKeyTakesTheKeysOfTheOneThatTookIt) {
  app::KeyBindings b = app::KeyBindings::Defaults();
  b.Bind(PlayerAction::Jump, SDLK_ESCAPE);
  EXPECT_EQ(b.KeysOf(PlayerAction::Jump), std::vector<SDL_Keycode>{SDLK_ESCAPE});
  // Escape was Pause's only key, so losing it would leave Pause without any. It receives the keys
  // Jump gave up, space and W.
  EXPECT_EQ(b.KeysOf(PlayerAction::Pause), (std::vector<SDL_Keycode>{SDLK_SPACE, SDLK_w}));
  b.Bind(PlayerAction::Left, SDLK_d);  // Right keeps its arrow
  EXPECT_EQ(b.KeysOf(PlayerAction::Right), std::vector<SDL_Keycode>{SDLK_RIGHT});
  // Left gives up D here, yet D does not go back to Right, which had kept a key of its own and was
  // owed nothing.
  b.Bind(PlayerAction::Left, SDLK_LEFT);  // its own key: nobody else changes
  EXPECT_EQ(b.KeysOf(PlayerAction::Right), std::vector<SDL_Keycode>{SDLK_RIGHT});
  EXPECT_EQ(b.KeysOf(PlayerAction::Left), std::vector<SDL_Keycode>{SDLK_LEFT});
}

TEST_F(InputRoutesTest, AnUnreadableSavedBindingKeepsItsDefaultWithOneWarning) {
  struct Case {
    const char* record;
    std::vector<std::string> unreadable;
  };
  // An entry is unreadable when it names an unknown key, is an empty list, is not a list, holds a
  // number, or lists five keys. A missing Back in an object is accepted, but a record that is no
  // object at all damages all five actions, Back included.
  for (const Case& c : std::vector<Case>{
           {R"({"Left":["Q"],"Right":["E"],"Jump":["K"],"Pause":["P"]})", {}},
           {R"({"Left":["NoSuchKey"],"Right":["E"],"Jump":["K"],"Pause":["P"]})", {"Left"}},
           {R"({"Left":[],"Right":"E","Jump":[3],"Pause":null})",
            {"Left", "Right", "Jump", "Pause"}},
           {R"([1,2,3])", {"Left", "Right", "Jump", "Pause", "Back"}},
           {R"({"Left":["Q"],"Right":["E"],"Jump":["K"],"Pause":["P"],"Back":"X"})", {"Back"}},
           {R"({"Left":["A","B","C","D","E"],"Right":["E"],"Jump":["K"],"Pause":["P"]})",
            {"Left"}}}) {
    std::vector<std::string> problems;
    app::KeyBindings b = app::KeyBindings::FromJson(nlohmann::json::parse(c.record),
                                                    app::KeyBindings::Defaults(), problems);
    // The comparison includes order: problems are listed as Left, Right, Jump, Pause, Back.
    EXPECT_EQ(problems, c.unreadable) << c.record;
    // A damaged entry falls back to that action's defaults.
    for (const std::string& action : problems)
      EXPECT_EQ(b.KeysOf(*app::ActionNamed(action)),
                app::KeyBindings::Defaults().KeysOf(*app::ActionNamed(action)));
  }
  // Left is unreadable, and Right, Jump and Pause are missing, which makes the four warnings
  // expected below.
  store::SaveStore::Current().SetRecord(app::KeyBindings::kSaveKey,
                                        nlohmann::json::parse(R"({"Left":["NoSuchKey"]})"));
  // The capture must exist before Load, or the warnings would go unseen.
  engine::LogCapture log;
  app::KeyBindings::Load();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning).size(), 4u) << "the missing Back is no damage";
}

// Bindings saved before the back action existed: it takes its default keys,
// except one the player had given to another action, which stays there.
TEST_F(InputRoutesTest, BindingsSavedBeforeBackExistedKeepTheirKeysAndBackTakesTheFreeOnes) {
  // Jump already owns Backspace in this record, so of Back's two default keys only AC_BACK is
  // free.
  store::SaveStore::Current().SetRecord(
      app::KeyBindings::kSaveKey,
      nlohmann::json::parse(
          R"({"Left":["Left"],"Right":["Right"],"Jump":["Backspace"],"Pause":["Escape"]})"));
  engine::LogCapture log;
  app::WindowEvents events(vm.engine, app::KeyBindings::Load());
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  EXPECT_EQ(events.bindings().KeysOf(PlayerAction::Back), std::vector<SDL_Keycode>{SDLK_AC_BACK});
  events.Handle(Key(SDLK_BACKSPACE, true));
  EXPECT_EQ(Held(), "J");
  events.Handle(Key(SDLK_AC_BACK, true));
  // Backspace was never released, so jump is still held next to Back.
  EXPECT_EQ(Held(), "JB");
}

}  // namespace
