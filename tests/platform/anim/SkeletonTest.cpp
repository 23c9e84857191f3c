/*
 * Checks a skeleton built from JSON: skin lookup, inverse kinematics, bones that follow a body,
 * and animation tracks. The tests read the same arm description and give its shared data to their
 * own skeleton. Changes to bones, constraints or followed poses show in world positions after
 * UpdateWorldTransform, while skins act on the slots at once and Apply writes straight to the
 * bones.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonJson.h"

namespace {

// An arm of two bones reaching for a hand target; a body slot whose colour
// and shape the skins decide.
constexpr const char* kArm = R"({
  "bones": [{"name": "root"}, {"name": "upper", "parent": "root", "length": 2},
            {"name": "lower", "parent": "upper", "x": 2, "length": 2},
            {"name": "target", "parent": "root", "x": 2, "y": 2}],
  "slots": [{"name": "body", "bone": "upper", "attachment": "shape"}],
  "skins": {"default": {"colors": {"paint": "#ff0000"},
                        "attachments": {"body": {"shape": {"type": "circle", "radius": 1,
                                                           "color": "$paint"}}}},
            "bike_3": {"colors": {"paint": "#00ff00"}},
            "Big": {"attachments": {"body": {"shape": {"type": "circle", "radius": 3,
                                                       "color": "$paint"}}}}},
  "ik": [{"name": "arm", "bones": ["upper", "lower"], "target": "target", "mix": 1}],
  "animations": {"wave": {"upper": {"rotate": [[0, 0], [1, 90]]}}}
})";

// Read reports failure by returning null and filling the error, which is printed with the failed
// expectation.
std::shared_ptr<const anim::SkeletonData> Arm() {
  std::string error;
  auto data = anim::SkeletonJson::Read(nlohmann::json::parse(kArm), error);
  EXPECT_TRUE(data) << error;
  return data;
}

TEST(SkeletonTest, SkinsAreChosenByNameOverTheDefault) {
  anim::Skeleton s(Arm());
  const anim::Slot& body = s.slots()[0];
  EXPECT_EQ(body.fill, render::Color::Hex(0xff0000));
  EXPECT_TRUE(s.SetSkin("bike_3"));
  EXPECT_EQ(body.fill, render::Color::Hex(0x00ff00));
  // bike_3 brings a colour but no shape, so the circle of radius 1 still comes from the default
  // skin.
  EXPECT_FLOAT_EQ(body.attachment->radius, 1);
  // The base skin ranks between the chosen skin and the default: Big supplies the radius 3, while
  // the paint stays the green of bike_3.
  EXPECT_TRUE(s.SetBaseSkin("Big"));
  EXPECT_FLOAT_EQ(body.attachment->radius, 3);
  EXPECT_EQ(body.fill, render::Color::Hex(0x00ff00));
  EXPECT_FALSE(s.SetSkin("bike_9"));
  EXPECT_EQ(s.skin()->name(), "bike_3");
}

TEST(SkeletonTest, AnIkChainReachesItsTargetAndAMixOfZeroLetsItBe) {
  anim::Skeleton s(Arm());
  s.UpdateWorldTransform();
  // The tip is the far end of lower, 2 along its own x axis. The target lies about 2.83 from the
  // shoulder, within the arm's reach of 4, so it can be met exactly.
  engine::Vec2 tip = s.FindBone("lower")->LocalToWorld({2, 0});
  EXPECT_NEAR((tip - engine::Vec2{2, 2}).Length(), 0.0f, 1e-3);
  s.FindIkConstraint("arm")->mix = 0;
  // This update must start from the bones' own pose, not from the last solution. Without the
  // constraint the arm lies straight, so the tip is at x = 2 + 2.
  s.UpdateWorldTransform();
  EXPECT_NEAR(s.FindBone("lower")->LocalToWorld({2, 0}).x, 4.0f, 1e-4);
  EXPECT_EQ(s.FindIkConstraint("leg"), nullptr);
}

TEST(SkeletonTest, ABoneThatFollowsABodyTakesItsPose) {
  anim::Skeleton s(Arm());
  s.FindIkConstraint("arm")->mix = 0;
  // Index 2 is lower, counted in the order of the bones array. Turned by 90 degrees at (5, 1), its
  // tip at local (2, 0) lands on (5, 3). The constraint is off so that it cannot turn the bone.
  s.Follow(2, {5, 1}, 90);
  s.UpdateWorldTransform();
  EXPECT_NEAR(s.FindBone("lower")->LocalToWorld({2, 0}).y, 3.0f, 1e-4);
}

TEST(SkeletonTest, AnimationsPlayOnTracksAndLoop) {
  auto data = Arm();
  anim::Skeleton s(data);
  anim::AnimationState state(data);
  ASSERT_NE(state.SetAnimation(1, "wave", true), nullptr);
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  // The animation lasts one second, so looping turns 1.5 s into 0.5 s, half of the 90 degree turn.
  state.Update(1.5f);
  state.Apply(s);
  EXPECT_NEAR(s.FindBone("upper")->rotation, 45.0f, 1e-3);
}

TEST(SkeletonTest, BrokenFilesSayWhere) {
  // All three texts are valid JSON, so the refusal must come from the reader: an undeclared
  // parent, a slot on an unknown bone, and an unknown attachment type.
  const char* bad[] = {R"({"bones": [{"name": "a", "parent": "b"}]})",
                       R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})",
                       R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
                           "skins": {"v": {"attachments": {"s": {"x": {"type": "blob"}}}}}})"};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(anim::SkeletonJson::Read(nlohmann::json::parse(text), error)) << text;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
