#include <gtest/gtest.h>

#include "GameLevel.h"
#include "core/GamePlay.h"
#include "platform/camera/CameraRig.h"

namespace {

// Playing the level again after a death destroys the dead rider while the
// camera still follows it; the new rider takes over two frames later.
TEST(RestartInPlace, AfterADeathManyTimesWithTheCameraFollowing) {
  apptest::GameLevel level;
  ASSERT_EQ(level.error, "");
  level.Start(1);
  camera::CameraRig* rig = camera::CameraRig::Main();
  ASSERT_NE(rig, nullptr);
  level.w.engine.input().SetKey(engine::Key::Right, true);
  for (int run = 0; run < 20; ++run) {
    ChacracterBase* rider = level.rider();
    ASSERT_NE(rider, nullptr) << run;
    ASSERT_FALSE(rig->targets().empty());
    EXPECT_EQ(rig->targets().front().target.get(), rider->ForcusPoint) << run;
    level.Steps(20);
    rider->Die();
    level.Steps(3);
    GamePlay::Instance->RePlayLevel();
    level.Steps(1);
    EXPECT_EQ(rig->targets().front().target.get(), nullptr) << "the dead rider is gone";
    level.Steps(10);
    EXPECT_FALSE(level.rider()->IsDie()) << run;
  }
}

}  // namespace
