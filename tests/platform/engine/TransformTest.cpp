#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Transform.h"

namespace {

using engine::Transform;
using engine::Vec2;

/// A three-level chain; `leaf` is asked for its world pose before each change
/// so the change has to reach a kept value.
struct Chain {
  enginetest::VirtualEngine w;
  Transform* root;
  Transform* mid;
  Transform* leaf;
  Chain() {
    root = &w.engine.CreateObject("root")->transform();
    mid = &w.engine.CreateObject("mid", root)->transform();
    leaf = &w.engine.CreateObject("leaf", mid)->transform();
    root->SetLocalPosition({1, 2});
    root->SetLocalRotation(30);
    mid->SetLocalPosition({3, -1});
    mid->SetLocalRotation(-75);
    mid->SetLocalScale({2, 0.5f});
    leaf->SetLocalPosition({0.5f, 4});
    leaf->SetLocalRotation(12);
  }
};

/// A copy of `t` and the chain above it, never asked before.
Transform* Copy(engine::Engine& e, const Transform& t) {
  Transform* parent = t.parent() ? Copy(e, *t.parent()) : nullptr;
  Transform& copy = e.CreateObject("copy", parent)->transform();
  copy.SetLocalPosition(t.localPosition());
  copy.SetLocalRotation(t.localRotation());
  copy.SetLocalScale(t.localScale());
  return &copy;
}

/// The leaf's world pose worked out afresh from the locals.
std::pair<Vec2, float> Fresh(const Chain& c) {
  enginetest::VirtualEngine w;
  Transform* leaf = Copy(w.engine, *c.leaf);
  return {leaf->position(), leaf->rotation()};
}

struct Change {
  std::string what;
  std::function<void(Chain&)> apply;
};

class KeptWorldPose : public ::testing::TestWithParam<Change> {};

// Bit for bit: replays depend on the kept pose being exactly the worked-out one.
TEST_P(KeptWorldPose, FollowsEveryChangeAboveAndMatchesAFreshChainExactly) {
  Chain c;
  c.leaf->position();
  c.leaf->rotation();
  GetParam().apply(c);
  auto [position, rotation] = Fresh(c);
  EXPECT_EQ(c.leaf->position().x, position.x);
  EXPECT_EQ(c.leaf->position().y, position.y);
  EXPECT_EQ(c.leaf->rotation(), rotation);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldPose,
    ::testing::Values(Change{"RootMoves",
                             [](Chain& c) {
                               c.root->SetLocalPosition({-4, 9});
                             }},
                      Change{"RootTurns", [](Chain& c) { c.root->SetLocalRotation(200); }},
                      Change{"MidScales",
                             [](Chain& c) {
                               c.mid->SetLocalScale({-1, 3});
                             }},
                      Change{"MidTurnsInWorld", [](Chain& c) { c.mid->SetRotation(5); }},
                      Change{"LeafMovesInWorld",
                             [](Chain& c) {
                               c.leaf->SetPosition({10, 10});
                             }},
                      Change{"MidTakesAWorldPoseAtOnce",
                             [](Chain& c) {
                               c.mid->SetPositionAndRotation({7, -3}, 44);
                             }},
                      Change{"MidReparentedToTheWorldKeepingItsPose",
                             [](Chain& c) { c.mid->SetParent(nullptr); }},
                      Change{"Nothing", [](Chain&) {}}),
    [](const auto& change) { return change.param.what; });

TEST(Transform, WorldStampRisesWithAChangeAboveAndOnlyThen) {
  Chain c;
  uint64_t before = c.leaf->worldStamp();
  c.leaf->position();
  EXPECT_EQ(c.leaf->worldStamp(), before) << "asking changes nothing";
  c.root->SetLocalPosition({0, 0});
  EXPECT_GT(c.leaf->worldStamp(), before);
  uint64_t rootStamp = c.root->worldStamp();
  c.leaf->SetLocalRotation(1);
  EXPECT_EQ(c.root->worldStamp(), rootStamp) << "a change below does not reach up";

  uint64_t leafStamp = c.leaf->worldStamp();
  c.mid->SetLocalPosition(c.mid->localPosition());
  c.root->SetPositionAndRotation(c.root->position(), c.root->rotation());
  EXPECT_EQ(c.leaf->worldStamp(), leafStamp) << "the pose it holds is no change";

  // A subtree moved under the chain hears of the changes above its new place.
  Transform* other = &c.w.engine.CreateObject("other")->transform();
  Transform* kid = &c.w.engine.CreateObject("kid", other)->transform();
  other->SetParent(c.leaf);
  uint64_t kidStamp = kid->worldStamp();
  c.root->SetLocalRotation(3);
  EXPECT_GT(kid->worldStamp(), kidStamp);
}

}  // namespace
