/*
 * Checks that a world pose the transforms keep is the same as one worked out from the local
 * values, whatever changed above it. A table-driven test reads the leaf's pose, applies a change
 * and compares the result with a fresh copy of the chain in a second engine. Another test
 * recomputes point mapping level by level in both directions, and the last follows the world
 * stamp, which must rise with a change above and stay put otherwise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Transform.h"

namespace {

using engine::Transform;
using engine::Vec2;

/// A three-level chain with a grouping object (at the identity) between root
/// and mid; `leaf` is asked for its world pose before each change so the
/// change has to reach a kept value.
struct Chain {
  // The pointers below lead to objects created in this engine, so they are good only as long as
  // the Chain lives.
  enginetest::VirtualEngine w;
  Transform* root;
  Transform* group;
  Transform* mid;
  Transform* leaf;
  Chain() {
    root = &w.engine.CreateObject("root")->transform();
    group = &w.engine.CreateObject("group", root)->transform();
    mid = &w.engine.CreateObject("mid", group)->transform();
    leaf = &w.engine.CreateObject("leaf", mid)->transform();
    root->SetLocalPosition({1, 2});
    root->SetLocalRotation(30);
    mid->SetLocalPosition({3, -1});
    mid->SetLocalRotation(-75);
    // An uneven scale together with mid's turn of -75 degrees: scaling and turning in the wrong
    // order would put the leaf somewhere else, so such a mistake shows.
    mid->SetLocalScale({2, 0.5f});
    leaf->SetLocalPosition({0.5f, 4});
    leaf->SetLocalRotation(12);
  }
};

/// A copy of `t` and the chain above it, never asked before.
Transform* Copy(engine::Engine& e, const Transform& t) {
  // Recursion climbs to the root first, so that each parent exists before its child is created. A
  // root has no parent and ends the climb with null.
  Transform* parent = t.parent() ? Copy(e, *t.parent()) : nullptr;
  Transform& copy = e.CreateObject("copy", parent)->transform();
  // Only local values are carried over, so a stale world pose in the source cannot reach the copy.
  copy.SetLocalPosition(t.localPosition());
  copy.SetLocalRotation(t.localRotation());
  copy.SetLocalScale(t.localScale());
  return &copy;
}

/// The leaf's world pose worked out afresh from the locals.
std::pair<Vec2, float> Fresh(const Chain& c) {
  enginetest::VirtualEngine w;
  Transform* leaf = Copy(w.engine, *c.leaf);
  // Returned as values, because the copied chain dies with the local engine.
  return {leaf->position(), leaf->rotation()};
}

struct Change {
  // Also names the test case, so it must be unique and hold only letters, digits or underscores.
  std::string what;
  std::function<void(Chain&)> apply;
};

class KeptWorldPose : public ::testing::TestWithParam<Change> {};

// Bit for bit: replays depend on the kept pose being exactly the worked-out one.
TEST_P(KeptWorldPose, FollowsEveryChangeAboveAndMatchesAFreshChainExactly) {
  Chain c;
  // The results are dropped; the calls are there to leave a pose that can go stale. Without them
  // the leaf would be worked out for the first time below, and a change that failed to reach it
  // would go unnoticed.
  c.leaf->position();
  c.leaf->rotation();
  GetParam().apply(c);
  // Taken after the change, so the copy has the new locals. For changes made in world terms this
  // also checks the leaf against the locals which the setter wrote.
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
                      Change{"TheGroupMoves",
                             [](Chain& c) {
                               c.group->SetLocalPosition({0.25f, 0});
                             }},
                      Change{"TheGroupTurnsAndTurnsBack",
                             [](Chain& c) {
                               c.group->SetLocalRotation(90);
                               // Makes the leaf keep a pose for the group at 90 degrees, so the
                               // turn back to 0 has to replace that one as well.
                               c.leaf->position();
                               c.group->SetLocalRotation(0);
                             }},
                      Change{"MidReparentedToTheWorldKeepingItsPose",
                             [](Chain& c) { c.mid->SetParent(nullptr); }},
                      Change{"Nothing", [](Chain&) {}}),
    [](const auto& change) { return change.param.what; });

// Each level by the definition: scale, then turn as Vec2::Rotated does, then
// move; the grouping object is a level like any other.
TEST(Transform, MapsPointsAsTheChainWorkedOutLevelByLevel) {
  Chain c;
  c.leaf->SetLocalScale({-1.5f, 0.75f});
  std::vector<const Transform*> chain;
  // Runs from the leaf up to the root: the order for going out to the world, and the reverse of
  // the order for coming in.
  for (const Transform* t = c.leaf; t; t = t->parent()) chain.push_back(t);
  // For the leaf, (0.3, -2.1) is scaled by (-1.5, 0.75) to (-0.45, -1.575), then turned by 12
  // degrees and moved by (0.5, 4).
  auto out = [](const Transform& t, Vec2 p) {
    return Vec2{p.x * t.localScale().x, p.y * t.localScale().y}.Rotated(t.localRotation()) +
           t.localPosition();
  };
  // Undoes the steps of `out` in the opposite order. It divides by the scale, so no level of the
  // chain may have a scale of 0.
  auto in = [](const Transform& t, Vec2 p) {
    Vec2 q = (p - t.localPosition()).Rotated(-t.localRotation());
    return Vec2{q.x / t.localScale().x, q.y / t.localScale().y};
  };
  auto check = [&](const char* when) {
    Vec2 local{0.3f, -2.1f};
    Vec2 world = local;
    for (const Transform* t : chain) world = out(*t, world);
    Vec2 back{4.4f, 1.7f};
    Vec2 inLeaf = back;
    for (auto t = chain.rbegin(); t != chain.rend(); ++t) inLeaf = in(**t, inLeaf);
    for (int pass = 0; pass < 2; ++pass) {  // worked out, then kept
      EXPECT_EQ(c.leaf->TransformPoint(local), world) << when;
      EXPECT_EQ(c.leaf->InverseTransformPoint(back), inLeaf) << when;
    }
  };
  check("the group at the identity");
  // Both mappings were already asked for in the first check, so the second one also proves that
  // kept mappings follow a change.
  c.group->SetLocalPosition({0.25f, 0});
  check("the group moved");
}

TEST(Transform, WorldStampRisesWithAChangeAboveAndOnlyThen) {
  Chain c;
  uint64_t before = c.leaf->worldStamp();
  c.leaf->position();
  EXPECT_EQ(c.leaf->worldStamp(), before) << "asking changes nothing";
  // A real change, since the root stood at (1, 2).
  c.root->SetLocalPosition({0, 0});
  EXPECT_GT(c.leaf->worldStamp(), before);
  uint64_t rootStamp = c.root->worldStamp();
  c.leaf->SetLocalRotation(1);
  EXPECT_EQ(c.root->worldStamp(), rootStamp) << "a change below does not reach up";

  uint64_t leafStamp = c.leaf->worldStamp();
  // Both calls write back what is already there, one through a local setter and one through a
  // world setter.
  c.mid->SetLocalPosition(c.mid->localPosition());
  c.root->SetPositionAndRotation(c.root->position(), c.root->rotation());
  EXPECT_EQ(c.leaf->worldStamp(), leafStamp) << "the pose it holds is no change";

  // A subtree moved under the chain hears of the changes above its new place.
  Transform* other = &c.w.engine.CreateObject("other")->transform();
  Transform* kid = &c.w.engine.CreateObject("kid", other)->transform();
  other->SetParent(c.leaf);
  // Read after the move to the new parent, so that the rise below can come only from the root's
  // turn.
  uint64_t kidStamp = kid->worldStamp();
  c.root->SetLocalRotation(3);
  EXPECT_GT(kid->worldStamp(), kidStamp);
}

}  // namespace
