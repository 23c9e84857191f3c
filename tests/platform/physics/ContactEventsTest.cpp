#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"

using physics::Rigidbody2D;
using physicstest::ContactLog;
using physicstest::PhysicsScene;

namespace {

/// Remembers the body's velocity at the start of every physics step, before
/// the world step changes it.
class VelocityProbe : public engine::ComponentOf<VelocityProbe> {
 public:
  engine::Vec2 stepStart;
  std::vector<engine::Vec2> atEnter;
  void FixedUpdate() override { stepStart = GetComponent<Rigidbody2D>()->velocity(); }
  void OnCollisionEnter2D(const physics::Collision2D&) override { atEnter.push_back(stepStart); }
};

// Events up to and including the first exit, with runs of stays collapsed.
std::vector<std::string> Story(const std::vector<std::string>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) {
    if (out.empty() || out.back() != e) out.push_back(e);
    if (e.rfind("CollisionExit", 0) == 0) break;
  }
  return out;
}

TEST(ContactEvents, BoxOnPlankEntersStaysExitsWithImpactOfPlankMass) {
  PhysicsScene s;
  s.Box("Ground", {0, 0}, {20, 1});
  Rigidbody2D* plank = nullptr;
  s.Box("Plank", {0, 0.75f}, {4, 0.5f}, &plank);
  plank->SetUseAutoMass(true);  // 4 × 0.5 × density 1
  Rigidbody2D* box = nullptr;
  engine::GameObject* boxObj = s.Box("Box", {0, 5}, {1, 1}, &box);
  auto* log = boxObj->AddComponent<ContactLog>();
  auto* probe = boxObj->AddComponent<VelocityProbe>();
  auto* plankLog = plank->gameObject().AddComponent<ContactLog>();

  s.Step(100);
  boxObj->transform().SetPosition({0, 20});  // lifted away by code
  s.Step(2);

  EXPECT_EQ(Story(log->events),
            (std::vector<std::string>{"CollisionEnter:Plank", "CollisionStay:Plank",
                                      "CollisionExit:Plank"}));
  ASSERT_FALSE(log->enters.empty());
  const physics::Collision2D& hit = log->enters.front();
  EXPECT_EQ(hit.rigidbody, plank);
  EXPECT_EQ(hit.otherRigidbody, box);
  EXPECT_FLOAT_EQ(plank->mass(), 2.0f);
  float fall = std::sqrt(2.0f * 9.81f * 3.5f);  // box bottom 4.5 onto plank top 1.0
  EXPECT_NEAR(hit.relativeVelocity.Length(), fall, 0.3f);
  // Taken before the solver stopped the box: its speed at the start of the step.
  ASSERT_FALSE(probe->atEnter.empty());
  EXPECT_NEAR(hit.relativeVelocity.Length(), probe->atEnter.front().Length(), 1e-3f);
  float impact = hit.relativeVelocity.Length() * hit.rigidbody->mass();
  EXPECT_NEAR(impact, 2.0f * fall, 0.6f);
  ASSERT_GT(hit.contactCount, 0);
  EXPECT_NEAR(hit.contacts()[0].normal.y, 1.0f, 1e-4f);  // the box is pushed up

  // Both objects hear of it; the plank lies on static ground, which has no body.
  ASSERT_GE(plankLog->enters.size(), 2u);
  EXPECT_EQ(plankLog->events.front(), "CollisionEnter:Ground");
  EXPECT_EQ(plankLog->enters.front().rigidbody, nullptr);
  EXPECT_EQ(plankLog->enters[1].rigidbody, box);
  EXPECT_NEAR(plankLog->enters[1].relativeVelocity.Length(), hit.relativeVelocity.Length(), 1e-5f);
}

TEST(ContactEvents, BoxOnStaticGroundTellsTheGroundToo) {
  PhysicsScene s;
  engine::GameObject* ground = s.Box("Ground", {0, 0}, {20, 1});
  auto* groundLog = ground->AddComponent<ContactLog>();
  Rigidbody2D* box = nullptr;
  auto* log = s.Box("Box", {0, 3}, {1, 1}, &box)->AddComponent<ContactLog>();
  s.Step(60);
  ASSERT_EQ(log->enters.size(), 1u);
  EXPECT_EQ(log->enters[0].rigidbody, nullptr);
  ASSERT_EQ(groundLog->enters.size(), 1u);
  EXPECT_EQ(groundLog->enters[0].rigidbody, box);
  EXPECT_GT(groundLog->enters[0].relativeVelocity.Length(), 5.0f);
  EXPECT_EQ(Story(groundLog->events),
            (std::vector<std::string>{"CollisionEnter:Box", "CollisionStay:Box"}));
}

TEST(ContactEvents, TriggerSeesTwoBodiesEnterStayAndLeave) {
  PhysicsScene s;
  engine::GameObject* zone = s.Box("Zone", {0, 0}, {2, 2});
  zone->GetComponent<physics::BoxCollider2D>()->SetIsTrigger(true);
  auto* log = zone->AddComponent<ContactLog>();
  for (auto [name, x] : {std::pair{"A", -2.0f}, std::pair{"B", -3.5f}}) {
    Rigidbody2D* rb = nullptr;
    s.Box(name, {x, 0}, {0.5f, 0.5f}, &rb);
    rb->SetGravityScale(0);
    rb->SetVelocity({5, 0});
  }
  s.Step(60);
  auto count = [&](const std::string& e) {
    return std::count(log->events.begin(), log->events.end(), e);
  };
  EXPECT_EQ(count("TriggerEnter:A"), 1);
  EXPECT_EQ(count("TriggerEnter:B"), 1);
  EXPECT_EQ(count("TriggerExit:A"), 1);
  EXPECT_EQ(count("TriggerExit:B"), 1);
  // A spans 2.5 units of travel inside at 0.1 per step: about 25 stays.
  EXPECT_NEAR(count("TriggerStay:A"), 25, 2);
  EXPECT_EQ(count("TriggerStay:A"), count("TriggerStay:B"));
  auto at = [&](const std::string& e) {
    return std::find(log->events.begin(), log->events.end(), e) - log->events.begin();
  };
  EXPECT_LT(at("TriggerEnter:A"), at("TriggerEnter:B"));
  EXPECT_LT(at("TriggerEnter:B"), at("TriggerExit:A"));
  EXPECT_LT(at("TriggerExit:A"), at("TriggerExit:B"));
  EXPECT_LT(at("TriggerStay:B"), at("TriggerExit:A"));  // both inside together
}

}  // namespace
