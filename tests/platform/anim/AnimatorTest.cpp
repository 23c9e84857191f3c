/*
 * Checks how keyframe curves are evaluated, how clips are read from JSON, and how an animator
 * writes clip values into a small object tree. The fixture builds a parent, one child and an
 * animator that starts switched off, so a test can finish its setup before the first enable. Tests
 * then play a state, advance virtual time and read the child's local pose. The last test steps a
 * physics scene instead and compares body positions.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/PhysicsScene.h"

namespace {

// A refused clip fails the test through EXPECT_EQ but does not stop it, so the clip is returned
// either way.
anim::AnimationClip ClipOf(const char* text) {
  anim::AnimationClip clip;
  EXPECT_EQ(anim::AnimationClip::Read(nlohmann::json::parse(text), clip), "");
  return clip;
}

TEST(AnimationCurve, EvaluatesEachInterpolationAndHoldsOutsideItsKeys) {
  struct Case {
    anim::Interpolation interpolation;
    float time;
    float expected;
  };
  // With keys (0, 2), (1, 6) and (2, 4), linear at 1.5 is halfway from 6 to 4, so 5. Smooth eases
  // by 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625 of the rise of 4. A step takes the
  // new value exactly at its key's time, not after it.
  const Case cases[] = {
      {anim::Interpolation::Linear, -1.0f, 2.0f},
      {anim::Interpolation::Linear, 0.5f, 4.0f},
      {anim::Interpolation::Linear, 1.5f, 5.0f},
      {anim::Interpolation::Linear, 9.0f, 4.0f},
      {anim::Interpolation::Smooth, 0.25f, 2.0f + 4.0f * 0.15625f},
      {anim::Interpolation::Step, 0.99f, 2.0f},
      {anim::Interpolation::Step, 1.0f, 6.0f},
  };
  for (const Case& c : cases) {
    anim::AnimationCurve curve;
    curve.interpolation = c.interpolation;
    curve.keys = {{0.0f, 2.0f}, {1.0f, 6.0f}, {2.0f, 4.0f}};
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected)
        << static_cast<int>(c.interpolation) << " at " << c.time;
  }
}

TEST(AnimationClip, RefusesBrokenClipsWithTheReason) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"curves": []})", "name: missing"},
      {R"({"name": "K"})", "K: curves: missing"},
      {R"({"name": "K", "curves": [{"property": "z", "keys": [[0, 1]]}]})",
       "K: curves[0]: property: unknown \"z\""},
      {R"({"name": "K", "curves": [{"property": "y", "keys": [[1, 1], [0, 2]]}]})",
       "K: curves[0]: keys: times must not decrease"},
      {R"({"name": "K", "curves": [{"property": "y", "interpolation": "cubic", "keys": [[0, 1]]}]})",
       "K: curves[0]: interpolation: unknown \"cubic\""},
      {R"({"name": "K", "curves": [{"path": 7, "property": "y", "keys": [[0, 1]]}]})",
       "K: curves[0]: path: expected text, got 7"},
      {R"({"name": "K", "curves": [{"property": null, "keys": [[0, 1]]}]})",
       "K: curves[0]: property: expected text, got null"},
  };
  for (const auto& [text, problem] : cases) {
    anim::AnimationClip clip;
    EXPECT_EQ(anim::AnimationClip::Read(nlohmann::json::parse(text), clip), problem) << text;
  }
}

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    root = world.engine.CreateObject("Gate");
    bar = world.engine.CreateObject("Bar", &root->transform());
    animator = root->AddComponent<anim::Animator>();
    // The first enable starts the default state, so it has to wait until the clips and
    // defaultState are in place.
    animator->SetEnabled(false);
    animator->clips.push_back(ClipOf(
        R"({"name": "Idle", "curves": [{"path": "Bar", "property": "y", "keys": [[0, 5]]}]})"));
    // Over one second Bar sinks from 5 to 0 while it turns from 0 to 90 degrees.
    animator->clips.push_back(ClipOf(R"({"name": "K", "curves": [
        {"path": "Bar", "property": "y", "keys": [[0, 5], [1, 0]]},
        {"path": "Bar", "property": "rotation", "keys": [[0, 0], [1, 90]]}]})"));
  }
  enginetest::VirtualEngine world;
  engine::GameObject* root = nullptr;
  engine::GameObject* bar = nullptr;
  anim::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysAStateFromItsStartAndHoldsItsLastPose) {
  animator->SetEnabled(true);
  animator->Play("K", -1, 0.0f);
  world.Run(0.5);
  // Halfway, y is 5 - 2.5 and the rotation 45. A frame of 1/60 s moves them by about 0.083 and 1.5
  // degrees, so the tolerances leave room for roughly one such frame.
  EXPECT_NEAR(bar->transform().localPosition().y, 2.5f, 0.1f);
  EXPECT_NEAR(bar->transform().localRotation(), 45.0f, 2.0f);
  world.Run(2.0);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(bar->transform().localRotation(), 90.0f);
  EXPECT_EQ(animator->currentState(), "K");
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndResumesWhereItStopped) {
  animator->SetEnabled(true);
  animator->Play("K");
  world.Run(0.25);
  animator->SetEnabled(false);
  float held = bar->transform().localPosition().y;
  world.Run(1.0);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, held);
  // The second spent disabled must not count: 0.25 + 0.25 gives y 2.5, whereas 1.5 s would have
  // run past the last key to 0.
  animator->SetEnabled(true);
  world.Run(0.25);
  EXPECT_NEAR(bar->transform().localPosition().y, 2.5f, 0.1f);
}

TEST_F(AnimatorTest, TheFirstEnableStartsTheDefaultStateAndFrozenTimeStopsIt) {
  animator->defaultState = "K";
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentState(), "K");
  engine::Time::SetTimeScale(0.0f);
  world.Run(0.5);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndTheCurrentOneKeepsPlaying) {
  engine::LogCapture log;
  animator->SetEnabled(true);
  animator->Play("K");
  // The refused call must leave the state started just before it untouched.
  animator->Play("Nope");
  EXPECT_EQ(animator->currentState(), "K");
  EXPECT_TRUE(log.Contains("Animator on Gate: no state \"Nope\""));
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnChildren) {
  animator->SetEnabled(true);
  animator->Play("K");
  // Clips name their targets by path, so the copy's animator has to find the Bar under its own
  // root.
  engine::GameObject* copy = world.engine.Instantiate(*root);
  world.Run(2.0);
  EXPECT_FLOAT_EQ(copy->transform().Find("Bar")->localPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 0.0f);
}

// A part of a hazard can break off and be destroyed while its animation plays.
TEST_F(AnimatorTest, AnAnimatedObjectDestroyedMidStateIsLeftOutAndTheRestPlayOn) {
  engine::GameObject* lamp = world.engine.CreateObject("Lamp", &root->transform());
  animator->clips.push_back(ClipOf(R"({"name": "Both", "curves": [
      {"path": "Bar", "property": "y", "keys": [[0, 0], [1, 4]]},
      {"path": "Lamp", "property": "x", "keys": [[0, 0], [1, 4]]}]})"));
  animator->SetEnabled(true);
  animator->Play("Both");
  world.Run(0.25);
  // One of the two curves loses its target a quarter of the way through. The frames after this
  // must skip that curve and still bring Bar to its last key.
  world.engine.Destroy(lamp);
  world.Run(0.25);
  world.Run(2.0);
  EXPECT_FLOAT_EQ(bar->transform().localPosition().y, 4.0f);
}

}  // namespace

namespace {

TEST(AnimatorPhysics, MovesAKinematicBodyThroughThePhysicsSoWhatRidesOnItIsCarried) {
  physicstest::PhysicsScene s;
  physics::Rigidbody2D* lift = nullptr;
  engine::GameObject* platform = s.Box("Lift", {0, 0}, {10, 1}, &lift);
  // A kinematic body is not pulled by gravity, so its height comes from the animation alone.
  lift->SetBodyType(physics::RigidbodyType2D::Kinematic);
  auto* animator = platform->AddComponent<anim::Animator>();
  animator->updateMode = anim::AnimatorUpdateMode::AnimatePhysics;
  animator->clips.push_back(
      ClipOf(R"({"name": "Up", "curves": [{"property": "y", "keys": [[0, 0], [1, 5]]}]})"));
  animator->clips.back().curves[0].keys.push_back({2.0f, 5.0f});  // then hold
  physics::Rigidbody2D* crate = nullptr;
  s.Box("Crate", {0, 1.0f}, {1, 1}, &crate);
  // 25 steps bring the lift halfway through its one-second rise, to 2.5, so a step is 0.02 s. The
  // crate's centre rides 1 above the lift's, half a height of each box, hence 3.5.
  s.Step(25);
  EXPECT_NEAR(lift->position().y, 2.5f, 0.05f);
  EXPECT_NEAR(crate->position().y, 3.5f, 0.1f);
  s.Step(150);  // the crate is thrown a little when the lift stops, and lands
  EXPECT_NEAR(lift->position().y, 5.0f, 0.01f);
  EXPECT_NEAR(crate->position().y, 6.0f, 0.1f);
}

}  // namespace
