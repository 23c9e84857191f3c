/*
 * Runs the game scene on a virtual clock and checks the options that make it easier to play:
 * control size and side, reduced effects, the settings rows and key remapping. Tests change
 * AccessSettings directly or by tapping the rows, let frames pass, then read the elements' bounds,
 * texts or the rider's drive flags. Controller, touch and key input is handed straight to
 * WindowEvents or KeyCapture, while button presses go through the fixture's pointer input.
 */
#include <SDL.h>

#include <array>

#include "ads/BannerArea.h"
#include "app/KeyCapture.h"
#include "app/WindowEvents.h"
#include "core/AccessSettings.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ParticleEffect.h"
#include "services/AdjustManager.h"
#include "ui/GameFixture.h"
#include "ui/KeyRemapRow.h"

namespace {

class AccessibilityTest : public uitest::GameFixture {
 protected:
  void PlayLevel() {
    StartPlayed(0);
    Tap("PanelHome/btnPlay");
    WaitForRider();
  }
  // A missing button is reported without ending the test, because ASSERT_NE cannot be used in a
  // function that returns a value; the empty rectangle lets the caller carry on.
  render::Rect Bounds(const std::string& button) {
    engine::GameObject* o = app::FindScriptTarget("Control/" + button);
    EXPECT_NE(o, nullptr) << button << " is not shown";
    return o ? o->GetComponent<ui::RectTransform>()->CanvasBounds() : render::Rect{};
  }
  // The comparisons are strict, so buttons that just touch pass: one spanning x 0 to 10 and one
  // starting at 10 do not overlap.
  static bool Overlap(const render::Rect& a, const render::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
  static float CenterX(const render::Rect& r) { return r.x + r.w / 2; }
  /// The most confetti pieces in the air at once over the next `seconds`.
  int MostConfetti(double seconds) {
    int most = 0;
    // Counts at 60 frames a second, so 1.5 seconds is 90 frames; an emitter that is not shown adds
    // nothing.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      vm.Frame();
      int now = 0;
      for (const char* fx : {"fx_left", "fx_right", "fx_top"})
        if (engine::GameObject* o = app::FindScriptTarget(std::string("PanelWinLose/") + fx))
          now += static_cast<int>(o->GetComponent<ui::ParticleEffect>()->particleCount());
      most = std::max(most, now);
    }
    return most;
  }
};

TEST_F(AccessibilityTest, EverySizeAndSideKeepsTheControlsApartOnScreenAndAboveTheBanner) {
  SetRemote("banner_ad_on_off", true);
  services::AdjustManager::SetIsUserOrganic(true);
  PlayLevel();
  ads->ShowBanner();
  vm.Run(0.2);
  const float bannerTop = static_cast<float>(render::Renderer::kHeight) - BannerArea::BottomInset();
  // With no inset the checks against bannerTop would only test the screen edge, so the test stops
  // here.
  ASSERT_LT(bannerTop, render::Renderer::kHeight) << "the banner is up";
  float lastDrive = 0;
  for (ControlSize size : {ControlSize::Small, ControlSize::Medium, ControlSize::Large}) {
    float drive = 0;
    for (bool leftHanded : {false, true}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(size) << (leftHanded ? " left" : ""));
      AccessSettings::SetSize(size);
      AccessSettings::SetLeftHanded(leftHanded);
      // A frame passes so that the new size and side reach the layout before the bounds are read.
      vm.Frame();
      std::array<render::Rect, 3> b{Bounds("btnleft"), Bounds("btnright"), Bounds("btnUp")};
      for (size_t i = 0; i < b.size(); ++i) {
        EXPECT_GE(b[i].x, 0);
        EXPECT_LE(b[i].x + b[i].w, render::Renderer::kWidth);
        EXPECT_LE(b[i].y + b[i].h, bannerTop) << "button " << i << " under the banner";
        for (size_t k = i + 1; k < b.size(); ++k) EXPECT_FALSE(Overlap(b[i], b[k])) << i << k;
      }
      EXPECT_LT(CenterX(b[0]), CenterX(b[1])) << "the left arrow stays on the left";
      float middle = render::Renderer::kWidth / 2.0f;
      // Comparing with leftHanded checks both directions: true requires the jump button left of
      // the middle, false forbids it.
      EXPECT_EQ(CenterX(b[2]) < middle, leftHanded) << "jump on the thumb the player chose";
      EXPECT_EQ(CenterX(b[2]) < CenterX(b[0]) && CenterX(b[2]) < CenterX(b[1]), leftHanded)
          << "drive on the other side";
      drive = b[0].w;
    }
    EXPECT_GT(drive, lastDrive) << "each size is bigger than the one before";
    lastDrive = drive;
  }
}

TEST_F(AccessibilityTest, ALargeLeftHandedLayoutDrivesFromWhereItsButtonsNowAre) {
  AccessSettings::SetSize(ControlSize::Large);
  AccessSettings::SetLeftHanded(true);
  PlayLevel();
  Movement* drive = &*Rider()->movement;
  // Press aims at the button's present centre, so a touch area left at the old place would fail
  // here.
  Press("Control/btnright");
  EXPECT_TRUE(drive->isMoveRight);
  Release("Control/btnright");
  EXPECT_FALSE(drive->isMoveRight);
  Press("Control/btnleft", 2);
  EXPECT_TRUE(drive->isMoveLeft);
  EXPECT_FALSE(drive->isMoveRight);
}

TEST_F(AccessibilityTest, TheControlsStepAsideWhileAControllerDrivesAndATouchBringsThemBack) {
  PlayLevel();
  Movement* drive = &*Rider()->movement;
  // This finger stays down, so the drive can stop later only because the buttons were hidden.
  Press("Control/btnright");
  ASSERT_TRUE(drive->isMoveRight);
  app::WindowEvents events(vm.engine, app::KeyBindings::Defaults());
  SDL_Event button{};
  button.type = SDL_CONTROLLERBUTTONDOWN;
  button.cbutton.which = 3;
  button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  events.Handle(button);
  vm.Frame();
  for (const char* b : {"Control/btnleft", "Control/btnright", "Control/btnUp"})
    EXPECT_FALSE(Shown(b)) << b;
  EXPECT_FALSE(drive->isMoveRight) << "the hidden button let go of the drive";
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  events.Handle(finger);
  vm.Frame();
  for (const char* b : {"Control/btnleft", "Control/btnright", "Control/btnUp"})
    EXPECT_TRUE(Shown(b)) << b;
}

TEST_F(AccessibilityTest, AWinThrowsConfettiOnlyWithFullEffects) {
  PlayLevel();
  WinAndWait();
  // A count above zero here shows that the emitters can be seen, which gives the zero below its
  // meaning.
  EXPECT_GT(MostConfetti(1.5), 0);
  Tap("PanelWinLose/btnRePlay");
  vm.Run(1);
  AccessSettings::SetReducedEffects(true);
  WinAndWait();
  EXPECT_EQ(MostConfetti(1.5), 0);
}

TEST_F(AccessibilityTest, EachSettingsRowSavesItsTapAndShowsTheSavedChoice) {
  StartPlayed(0);
  Tap("PanelHome/btnSetting");
  vm.Run(0.5);
  struct Row {
    const char* button;
    const char* text;
    bool (*saved)();
  };
  // Shake is read inverted, so all three rows start false and turn true after one tap.
  for (Row r : {Row{"btnShake", "txtShake", [] { return !AccessSettings::ScreenShake(); }},
                Row{"btnLeftHanded", "txtLeftHanded", &AccessSettings::LeftHanded},
                Row{"btnEffects", "txtEffects", &AccessSettings::ReducedEffects}}) {
    std::string text = std::string("AccessibilityRows/") + r.text;
    std::string before = Text(text);
    EXPECT_FALSE(r.saved()) << r.button;
    Tap(std::string("AccessibilityRows/") + r.button);
    EXPECT_TRUE(r.saved()) << r.button;
    EXPECT_NE(Text(text), before) << r.button;
  }
  Tap("AccessibilityRows/btnSizeLarge");
  EXPECT_EQ(AccessSettings::Size(), ControlSize::Large);
  // Going from Large to Small proves a stored change whichever size was the default.
  Tap("AccessibilityRows/btnSizeSmall");
  EXPECT_EQ(AccessSettings::Size(), ControlSize::Small);
  EXPECT_EQ(Text("AccessibilityRows/txtShake"), "关");
}

TEST_F(AccessibilityTest, TheKeysRowWaitsForTheNextKeyAndSavesItAsTheActionsKey) {
  app::KeyBindings keys = app::KeyBindings::Defaults();
  app::KeyCapture capture(keys);
  StartPlayed(0);
  Tap("PanelHome/btnSetting");
  vm.Run(0.5);
  EXPECT_EQ(Text("KeyRemapRow/txtJump"), "空格/W");
  EXPECT_FALSE(capture.Take(SDLK_k)) << "nothing waits before a tap";
  Tap("KeyRemapRow/btnJump");
  EXPECT_EQ(Text("KeyRemapRow/txtJump"), "请按键");
  EXPECT_TRUE(capture.Take(SDLK_k));
  EXPECT_EQ(Text("KeyRemapRow/txtJump"), "K");
  // Load reads the stored bindings, and the one-key list shows that K replaced both space and W.
  EXPECT_EQ(app::KeyBindings::Load().KeysOf(app::PlayerAction::Jump),
            std::vector<SDL_Keycode>{SDLK_k});
  EXPECT_FALSE(capture.Take(SDLK_j)) << "one key per tap";

  Tap("KeyRemapRow/btnPause");
  Tap("KeyRemapRow/btnPause");
  EXPECT_FALSE(capture.listening()) << "a second tap stops the wait";
  EXPECT_EQ(Text("KeyRemapRow/txtPause"), "退出");
  // This leaves a wait open on purpose, so that closing the screen has one to end.
  Tap("KeyRemapRow/btnLeft");
  Tap("PanelSetting/btnClose");
  vm.Run(1);
  EXPECT_FALSE(capture.listening()) << "closing the screen stops it too";
}

}  // namespace
