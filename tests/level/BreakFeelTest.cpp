/*
 * Breaks the arm, leg and head off in turn and checks that the camera moves after each break with
 * screen shake on and stays still with it off.
 */
#include <gtest/gtest.h>

#include "core/AccessSettings.h"
#include "level/HazardScene.h"

namespace {

TEST(BreakFeel, APartBreakingOffShakesTheCameraUnlessScreenShakeIsOff) {
  for (bool shake : {true, false}) {
    SCOPED_TRACE(shake);
    hazardtest::HazardScene s;
    AccessSettings::SetScreenShake(shake);
    // Components a part lacks come back null and are skipped, so one helper serves all three.
    auto breakOff = [](engine::GameObject* part) {
      if (auto* a = part->GetComponent<RockArm>()) a->BreakJoin();
      if (auto* l = part->GetComponent<RockLeg>()) l->BreakJoin();
      if (auto* h = part->GetComponent<RockHead>()) h->BreakJoin();
    };
    for (engine::GameObject* part : {s.arm, s.leg, s.head}) {
      breakOff(part);
      float offset = s.ShakeOffset(30);
      if (shake)
        EXPECT_GT(offset, 0.05f) << part->name();
      else
        EXPECT_EQ(offset, 0.0f) << part->name();
    }
  }
  // The loop ends with shake off, and the setting outlives the scene, so it is turned on again for
  // later tests.
  AccessSettings::SetScreenShake(true);
}

}  // namespace
