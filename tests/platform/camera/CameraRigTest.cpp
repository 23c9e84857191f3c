/*
 * Checks a camera rig inside a virtual engine: following weighted targets, blending, shaking,
 * mapping to the screen and staying within bounds. Targets are transforms of engine objects, and
 * the rig picks up their movement when a frame runs.
 */
#include <gtest/gtest.h>

#include "platform/camera/CameraRig.h"
#include "platform/engine/EngineFixture.h"

namespace {

struct Rig {
  // Declared before rig, whose initialiser already creates an object in this engine.
  enginetest::VirtualEngine w;
  camera::CameraRig* rig = w.engine.CreateObject("Camera")->AddComponent<camera::CameraRig>();
  engine::Transform& Target(const char* name, engine::Vec2 at) {
    engine::GameObject* o = w.engine.CreateObject(name);
    o->transform().SetPosition(at);
    return o->transform();
  }
};

TEST(CameraRig, FollowsTargetsByTheirInfluences) {
  Rig r;
  engine::Transform& rider = r.Target("Rider", {10, 4});
  engine::Transform& goal = r.Target("Goal", {20, 40});
  r.rig->AddTarget(&rider, 1, 1, 0, {0, 2});
  r.rig->AddTarget(&goal, 1, 0);  // pulls sideways only
  r.w.Frame();
  // Each axis is a weighted average: x is (10 + 20) / 2, while y comes from the rider alone, 4
  // plus its offset of 2.
  EXPECT_EQ(r.rig->position(), (engine::Vec2{15, 6}));
  EXPECT_EQ(camera::CameraRig::Main(), r.rig);
  r.rig->SetFirstTarget(&goal);
  r.w.Frame();
  // The goal takes the rider's place but the first entry keeps its weights and offset, so y is 40
  // + 2.
  EXPECT_EQ(r.rig->position(), (engine::Vec2{20, 42}));
}

TEST(CameraRig, BlendsANewTargetInOverItsBlendTime) {
  Rig r;
  engine::Transform& a = r.Target("A", {0, 0});
  engine::Transform& b = r.Target("B", {10, 0});
  r.rig->AddTarget(&a, 1, 1);
  r.rig->AddTarget(&b, 1, 1, 1.0f);
  r.w.Run(0.5);
  EXPECT_NEAR(r.rig->position().x, 10.0f / 3.0f, 0.2f);  // half blended: weight 0.5 against 1
  r.w.Run(1.0);
  // Both weights are now 1, which puts the rig midway.
  EXPECT_NEAR(r.rig->position().x, 5.0f, 1e-4f);
}

TEST(CameraRig, ShakePresetZeroMovesTheViewAndSettles) {
  Rig r;
  r.rig->SetPosition({3, 3});
  r.rig->Shake(0);
  r.w.Frame();
  EXPECT_TRUE(r.rig->isShaking());
  EXPECT_NE(r.rig->viewCenter(), r.rig->position());
  EXPECT_EQ(r.rig->position(), (engine::Vec2{3, 3}));  // distance tests use the steady position
  r.w.Run(r.rig->shakePresets()[0].duration + 0.1);
  EXPECT_FALSE(r.rig->isShaking());
  EXPECT_EQ(r.rig->viewCenter(), r.rig->position());
  r.rig->Shake(7);  // no such preset
  EXPECT_FALSE(r.rig->isShaking());
}

TEST(CameraRig, MapsWorldToScreenAroundItsCentre) {
  Rig r;
  r.rig->SetPosition({10, 5});
  r.rig->SetPixelsPerUnit(20);
  EXPECT_EQ(r.rig->WorldToScreen({10, 5}), (engine::Vec2{270, 480}));
  // Screen y runs downwards, so one unit up at 20 pixels per unit takes 480 to 460.
  EXPECT_EQ(r.rig->WorldToScreen({11, 6}), (engine::Vec2{290, 460}));
  EXPECT_EQ(r.rig->ScreenToWorld({290, 460}), (engine::Vec2{11, 6}));
}

TEST(CameraRig, FramingLeadsItsTargetAndTheViewStaysInsideTheBounds) {
  Rig r;
  engine::Transform& rider = r.Target("Rider", {10, 40});
  r.rig->SetPixelsPerUnit(9);
  r.rig->SetLeadSeconds(2.2f);
  r.rig->SetBounds(camera::ViewBounds{-60, 400, 0});
  r.rig->AddTarget(&rider, 1, 1);
  for (int i = 0; i < 300; ++i) {
    rider.SetPosition(rider.position() + engine::Vec2{40.0f / 60.0f, 0});
    // Shaking part of the way through puts the bounds to the test with a displaced view as well.
    if (i == 200) r.rig->Shake(0);
    r.w.Frame();
    render::WorldView v = r.rig->view();
    // The bottom-left pixel gives the lowest world corner because screen y is flipped. The top is
    // not checked, as these bounds set none.
    engine::Vec2 lo = v.ToWorld({0, static_cast<float>(v.height)});
    engine::Vec2 hi = v.ToWorld({static_cast<float>(v.width), 0});
    ASSERT_GE(lo.x, -60 - 1e-3f);
    ASSERT_LE(hi.x, 400 + 1e-3f);
    ASSERT_GE(lo.y, -1e-3f);
  }
  EXPECT_GT(r.rig->position().x, rider.position().x);  // looking ahead, not at the rider
  // At 9 pixels per unit the view is 60 wide, too narrow for a lead of 2.2 s at 40 units per
  // second, which is 88.
  EXPECT_LT(r.rig->pixelsPerUnit(), 9);
}

}  // namespace
