/*
 * Tests how a button reacts to presses: the shrink while held, the order of sound, vibration and
 * listeners, and the variations by button settings. `ButtonScene` puts one button in a UI rig with
 * a counting listener, and the tests press and release at fixed points and read scale, clicks,
 * sounds and vibrations. The later tests cover listener handling, the disabled state, the bounce
 * animation and cloning.
 */
#include "ui/ButtonBase.h"

#include <gtest/gtest.h>

#include "platform/ui/InputDispatcher.h"
#include "ui/UiRig.h"

namespace {
using engine::Vec2;

/// A button whose protected press settings a test can set, as screen data does.
class TestButton : public content::Registered<TestButton, ButtonBase> {
 public:
  void SetClickScale(float k) { clickScale = k; }
};

/// One button at (270, 480), 200×100, listening with a counter that notes
/// the sounds and vibrations already made when it runs.
struct ButtonScene : uitest::UiRig {
  ButtonScene() {
    auto root = NewRoot();
    engine::GameObject* o = Element(*root, "btn", center, {200, 100});
    button = o->AddComponent<TestButton>();
    button->images.push_back(o->GetComponent<ui::Image>());
    // The listener copies the sound and vibration counts at the moment it runs, which is how a
    // test can tell what came before it.
    button->AddEvent(ui::Action(this, "count", [this] {
      ++clicks;
      soundsAtClick = ClickSounds();
      vibrationsAtClick = Vibrations();
    }));
    w.engine.AddToWorld(std::move(root));
    w.Frame();
  }
  float Scale() const { return button->transform().localScale().x; }

  Vec2 center{270, 480};
  Vec2 outside{20, 20};
  TestButton* button = nullptr;
  int clicks = 0;
  // -1 means the listener has not run, which differs from having run with no sound made.
  int soundsAtClick = -1, vibrationsAtClick = -1;
};

struct Noop {
  void Run() {}
};

TEST(ButtonBase, PressShrinksByThePhysicsStepReleaseRestoresAndClickSoundsVibratesThenActs) {
  ButtonScene s;
  // Pressing already brings one physics step, a fifth of the way: 1 - 0.05 × 0.2 = 0.99.
  s.Press(s.center);
  // Five physics steps of 0.02 s make the 0.1 s shrink, whatever the frame rate.
  EXPECT_FLOAT_EQ(s.Scale(), 1 + (0.95f - 1) * 0.2f);
  // Four frames of 1/30 s last about 0.133 s, more than the 0.08 s that the four remaining steps
  // need.
  for (int i = 0; i < 4; ++i) s.w.Frame(1.0 / 30.0);
  EXPECT_FLOAT_EQ(s.Scale(), 0.95f);
  s.w.Frame();
  EXPECT_FLOAT_EQ(s.Scale(), 0.95f);
  EXPECT_EQ(s.clicks, 0);
  s.Release(s.center);
  // No frame is run by the test between release and check, so the scale must not take a tween's
  // time to come back.
  EXPECT_FLOAT_EQ(s.Scale(), 1.0f);
  EXPECT_EQ(s.clicks, 1);
  EXPECT_EQ(s.soundsAtClick, 1) << "the sound comes before the listeners";
  EXPECT_EQ(s.vibrationsAtClick, 1);
}

TEST(ButtonBase, ReleasingOffTheButtonRestoresItWithoutAClick) {
  ButtonScene s;
  s.Press(s.center);
  s.Release(s.outside);
  EXPECT_FLOAT_EQ(s.Scale(), 1.0f);
  EXPECT_EQ(s.clicks, 0);
  EXPECT_EQ(s.ClickSounds(), 0);
}

// One row of settings with the results expected while held and after release. Both click counts
// are totals since the start, so 1 and 1 means that the release added no click.
struct PressCase {
  const char* name;
  bool interactable;
  ButtonType type;
  float clickScale;
  bool onPointerDown;
  Vec2 releaseAt;  // relative to the centre
  float heldScale;
  int clicksAfterPress, clicksAfterRelease, sounds, vibrations;
};

class ButtonPressCases : public ::testing::TestWithParam<PressCase> {};

TEST_P(ButtonPressCases, FollowTheButtonRules) {
  const PressCase& c = GetParam();
  ButtonScene s;
  s.button->interactable = c.interactable;
  s.button->buttonType = c.type;
  s.button->IsExecuteOnPointerDown = c.onPointerDown;
  s.button->SetClickScale(c.clickScale);
  s.Press(s.center);
  // Twice the 0.1 s shrink, so the held scale has settled before it is read.
  s.w.Run(0.2);
  EXPECT_FLOAT_EQ(s.Scale(), c.heldScale);
  EXPECT_EQ(s.clicks, c.clicksAfterPress);
  s.Release(s.center + c.releaseAt);
  EXPECT_FLOAT_EQ(s.Scale(), 1.0f) << "release always restores the rest scale";
  EXPECT_EQ(s.clicks, c.clicksAfterRelease);
  EXPECT_EQ(s.ClickSounds(), c.sounds);
  EXPECT_EQ(s.Vibrations(), c.vibrations);
}

// The last two rows show that acting on press is separate from the feedback: the listener runs on
// press in both, but sound and vibration come only if the release is on the button. Moving 400 to
// the right of centre leaves a button that reaches only 100 to each side.
INSTANTIATE_TEST_SUITE_P(
    , ButtonPressCases,
    ::testing::Values(
        PressCase{
            "NotInteractable", false, ButtonType::Normal, 0.95f, false, {0, 0}, 1, 0, 0, 0, 0},
        PressCase{
            "NoneSound", true, ButtonType::noneSound, 0.95f, false, {0, 0}, 0.95f, 0, 1, 0, 0},
        PressCase{"ClickScaleOne", true, ButtonType::Normal, 1.0f, false, {0, 0}, 1, 0, 1, 1, 1},
        PressCase{"OnPointerDownActsOnPress",
                  true,
                  ButtonType::Normal,
                  0.95f,
                  true,
                  {0, 0},
                  0.95f,
                  1,
                  1,
                  1,
                  1},
        PressCase{"OnPointerDownSlidOffStillActedButStaysSilent",
                  true,
                  ButtonType::Normal,
                  0.95f,
                  true,
                  {400, 0},
                  0.95f,
                  1,
                  1,
                  0,
                  0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ButtonBase, AddListenerNeverAddsTwiceAndResetAllKeepsOnlyTheNewOne) {
  ButtonScene s;
  Noop a, b;
  // Two actions with the same object and method count as equal, which is what lets the button spot
  // the repeated runA.
  ui::Action runA(&a, &Noop::Run), runB(&b, &Noop::Run);
  s.button->AddListener(runA, false);
  s.button->AddListener(runA, false);
  EXPECT_EQ(s.button->onClick.Count(), 2u) << "the counter and one runA";
  s.button->AddListener(runB, true);
  // The reset also removes the scene's own counter, so only runB is left.
  EXPECT_EQ(s.button->onClick.Count(), 1u);
  EXPECT_TRUE(s.button->onClick.Contains(runB));
  EXPECT_FALSE(s.button->onClick.Contains(runA));
}

TEST(ButtonBase, SetStateDimsImagesAndBlocksPresses) {
  ButtonScene s;
  s.button->SetState(false);
  EXPECT_FLOAT_EQ(s.button->images[0]->color.a, 0.5f);
  s.Tap(s.center);
  EXPECT_EQ(s.clicks, 0);
  s.button->SetState(true);
  EXPECT_FLOAT_EQ(s.button->images[0]->color.a, 1.0f);
  s.Tap(s.center);
  EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonBase, DoScaleToOriginBouncesToOneTenthLargerThenSettlesAtOne) {
  ButtonScene s;
  s.button->DoScaleToOrigin();
  // The bounce peaks after 0.3 s and needs no more than another 0.15 s to settle.
  s.w.Run(0.3);
  EXPECT_NEAR(s.Scale(), 1.1f, 1e-4f);
  s.w.Run(0.15);
  EXPECT_FLOAT_EQ(s.Scale(), 1.0f);
}

}  // namespace

namespace {

TEST(ButtonBase, ACloneStartsIdleWithItsOwnScaleTween) {
  ButtonScene s;
  // A one-second tween is still under way when the button is cloned, so a tween shared with or
  // carried into the copy would show.
  s.button->DoScale(0.5f, 1);
  engine::GameObject* copy = s.w.engine.Instantiate(s.button->gameObject());
  auto* twin = copy->GetComponent<ButtonBase>();
  EXPECT_FALSE(twin->scaleTween());
  twin->DoScale(2, 0.1f);
  EXPECT_TRUE(s.button->scaleTween()->IsActive()) << "the original's tween runs on";
  // The copy does keep the counting listener; only the running tween is left behind.
  EXPECT_EQ(twin->onClick.Count(), 1u);
}

}  // namespace
