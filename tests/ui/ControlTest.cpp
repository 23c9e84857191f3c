/*
 * Presses two hold buttons by calling their pointer handlers directly and checks the direction
 * flags that the control sets on a rider's movement. The fixture wires buttons, control and
 * movement together and steps once before a test body runs.
 */
#include <gtest/gtest.h>

#include "level/LevelGame.h"
#include "ui/Control.h"
#include "ui/HoldButton.h"

namespace {

struct ControlTest : ::testing::Test, leveltest::LevelGame {
  ControlTest() {
    engine::GameObject* o = w.engine.CreateObject("Controls");
    left = o->CreateChild("Left")->AddComponent<HoldButton>();
    right = o->CreateChild("Right")->AddComponent<HoldButton>();
    control = o->AddComponent<Control>();
    control->btnleft = left;
    control->btnright = right;
    drive = w.engine.CreateObject("Drive")->AddComponent<leveltest::FixtureDriver>();
    control->movement = drive;
    Step();
  }
  HoldButton* left = nullptr;
  HoldButton* right = nullptr;
  Control* control = nullptr;
  Movement* drive = nullptr;
  ui::PointerEventData e;
};

TEST_F(ControlTest, AHeldDirectionIsReportedOncePerPressAndRelease) {
  int holds = 0, releases = 0;
  right->AddHoldEvent(ui::Action(this, "hold", [&] { ++holds; }));
  right->AddReleaseEvent(ui::Action(this, "release", [&] { ++releases; }));
  right->OnPointerDown(e);
  // Two seconds of holding still give one hold event, so it does not repeat per frame.
  w.Run(2.0);
  EXPECT_TRUE(drive->isMoveRight);
  EXPECT_EQ(holds, 1);
  right->OnPointerUp(e);
  // A second release with no press between them is ignored and the count stays at 1.
  right->OnPointerUp(e);
  EXPECT_FALSE(drive->isMoveRight);
  EXPECT_EQ(releases, 1);
}

TEST_F(ControlTest, BothDirectionsHeldSetBothFlags) {
  left->OnPointerDown(e);
  right->OnPointerDown(e);
  EXPECT_TRUE(drive->isMoveLeft);
  EXPECT_TRUE(drive->isMoveRight);
}

TEST_F(ControlTest, AClickIsReportedOnceUntilTheButtonIsEnabledAgain) {
  int clicks = 0;
  left->AddListener(ui::Action(this, "click", [&] { ++clicks; }), false);
  // Same owner and same name as the line before, so this adds no second listener; if both were
  // kept, the first click would count 2.
  left->AddListener(ui::Action(this, "click", [&] { ++clicks; }), false);
  left->OnPointerClick(e);
  left->OnPointerClick(e);
  EXPECT_EQ(clicks, 1);
  // Switching the button off and on re-arms it for one more click.
  left->SetEnabled(false);
  left->SetEnabled(true);
  left->OnPointerClick(e);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlTest, ANotInteractableButtonReportsNothing) {
  right->SetState(false);
  right->OnPointerDown(e);
  EXPECT_FALSE(drive->isMoveRight);
}

TEST_F(ControlTest, TheControlsLetGoOfARemovedRider) {
  w.engine.Destroy(&drive->gameObject());
  Step();
  EXPECT_EQ(control->movement, nullptr);
  // Nothing is expected after this press: the test passes if the handler copes with the null
  // movement.
  right->OnPointerDown(e);
}

}  // namespace
