#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "PhysicsScene.h"

using physics::Rigidbody2D;
using physicstest::ContactLog;
using physicstest::PhysicsScene;

namespace {

enum class Where { Ground, Shell, Body };
void PrintTo(Where w, std::ostream* os) {
  *os << (w == Where::Ground ? "ground" : w == Where::Shell ? "shell" : "body");
}

/// Counts one kind of stay; the other kind goes to the empty default.
class TriggerStays : public engine::ComponentOf<TriggerStays> {
 public:
  int count = 0;
  void OnTriggerStay2D(physics::Collider2D&) override { ++count; }
};
class CollisionStays : public engine::ComponentOf<CollisionStays> {
 public:
  int count = 0;
  void OnCollisionStay2D(const physics::Collision2D&) override { ++count; }
};

/// A box whose collider sits on a child ("Shell") of its body's object
/// ("Body"), resting on "Ground" or held still inside it when the ground is a
/// trigger. Logs go only where asked.
struct Resting {
  PhysicsScene s;
  engine::GameObject* ground;
  engine::GameObject* body;
  engine::GameObject* shell;

  Resting(bool trigger, const std::vector<Where>& listeners) {
    ground = s.Box("Ground", {0, 0}, {20, 1});
    ground->GetComponent<physics::BoxCollider2D>()->SetIsTrigger(trigger);
    body = s.w.engine.CreateObject("Body");
    body->transform().SetPosition({0, trigger ? 0.0f : 1.0f});
    auto* rb = body->AddComponent<Rigidbody2D>();
    if (trigger) rb->SetGravityScale(0);
    shell = s.w.engine.CreateObject("Shell", &body->transform());
    shell->AddComponent<physics::BoxCollider2D>()->SetSize({1, 1});
    for (Where w : listeners) Of(w)->AddComponent<ContactLog>();
  }
  engine::GameObject* Of(Where w) const {
    return w == Where::Ground ? ground : w == Where::Shell ? shell : body;
  }
  ContactLog& Log(Where w) const { return *Of(w)->GetComponent<ContactLog>(); }
};

void ExpectSameCollision(const physics::Collision2D& got, const physics::Collision2D& want) {
  EXPECT_EQ(got.gameObject().name(), want.gameObject().name());
  EXPECT_EQ(got.otherCollider->name(), want.otherCollider->name());
  EXPECT_EQ(got.rigidbody == nullptr, want.rigidbody == nullptr);
  EXPECT_EQ(got.otherRigidbody == nullptr, want.otherRigidbody == nullptr);
  EXPECT_EQ(got.relativeVelocity, want.relativeVelocity);
  ASSERT_EQ(got.contactCount, want.contactCount);
  for (int i = 0; i < got.contactCount; ++i) {
    EXPECT_EQ(got.contacts()[i].point, want.contacts()[i].point);
    EXPECT_EQ(got.contacts()[i].normal, want.contacts()[i].normal);
    EXPECT_EQ(got.contacts()[i].separation, want.contacts()[i].separation);
  }
}

class StayListeners : public testing::TestWithParam<std::tuple<bool, Where>> {};

// One listener, the rest of the pair silent: it hears exactly what it would
// hear with everyone listening, a stay after every step once entered.
TEST_P(StayListeners, LoneListenerHearsWhatItWouldAmongMany) {
  auto [trigger, where] = GetParam();
  Resting lone(trigger, {where});
  Resting all(trigger, {Where::Ground, Where::Shell, Where::Body});
  lone.s.Step(30);
  all.s.Step(30);

  const ContactLog& got = lone.Log(where);
  const ContactLog& want = all.Log(where);
  EXPECT_EQ(got.events, want.events);
  ASSERT_GT(got.events.size(), 20u);
  std::string kind = trigger ? "Trigger" : "Collision";
  EXPECT_EQ(got.events.front().rfind(kind + "Enter:", 0), 0u) << got.events.front();
  EXPECT_TRUE(std::all_of(got.events.begin() + 1, got.events.end(),
                          [&](const std::string& e) { return e.rfind(kind + "Stay:", 0) == 0; }));
  ASSERT_EQ(got.stays.size(), want.stays.size());
  for (size_t i = 0; i < got.stays.size(); ++i) ExpectSameCollision(got.stays[i], want.stays[i]);
  if (!trigger) {
    ASSERT_FALSE(got.stays.empty());
    const physics::Collision2D& last = got.stays.back();
    EXPECT_EQ(last.contactCount, 2);                   // a flat face on a flat face
    float up = where == Where::Ground ? -1.0f : 1.0f;  // pushes the listener's side away
    EXPECT_NEAR(last.contacts()[0].normal.y, up, 1e-4f);
    EXPECT_NEAR(last.contacts()[0].point.y, 0.5f, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    CollisionsAndTriggers, StayListeners,
    testing::Combine(testing::Bool(), testing::Values(Where::Ground, Where::Shell, Where::Body)),
    [](const auto& p) {
      Where w = std::get<1>(p.param);
      return std::string(std::get<0>(p.param) ? "Collisions" : "Triggers") +
             (w == Where::Ground  ? "OnGround"
              : w == Where::Shell ? "OnShell"
                                  : "OnBody");
    });

// A pair no one listens to goes unheard, yet a listener that turns up (added or
// enabled again) hears the next step's stay.
TEST(StayListeners, ListenerJoiningASilentPairHearsTheNextStay) {
  for (bool trigger : {false, true}) {
    SCOPED_TRACE(trigger ? "trigger" : "collision");
    Resting r(trigger, {});
    r.s.Step(10);
    std::string stay = trigger ? "TriggerStay:Shell" : "CollisionStay:Shell";

    auto* added = r.ground->AddComponent<ContactLog>();
    r.s.Step();
    EXPECT_EQ(added->events, std::vector<std::string>{stay});

    added->SetEnabled(false);
    r.s.Step(3);
    added->SetEnabled(true);
    r.s.Step();
    EXPECT_EQ(added->events, (std::vector<std::string>{stay, stay}));
  }
}

// Resting on the ground inside a trigger zone: hearing nothing of one kind
// does not silence a component for the other.
TEST(StayListeners, EachKindOfStayIsHeardOnItsOwn) {
  Resting r(false, {Where::Shell});
  engine::GameObject* zone = r.s.Box("Zone", {0, 1}, {3, 3});
  zone->GetComponent<physics::BoxCollider2D>()->SetIsTrigger(true);
  auto* triggers = r.shell->AddComponent<TriggerStays>();
  auto* collisions = r.shell->AddComponent<CollisionStays>();
  r.s.Step(30);
  const std::vector<std::string>& events = r.Log(Where::Shell).events;
  EXPECT_GT(triggers->count, 20);
  EXPECT_EQ(triggers->count, std::count(events.begin(), events.end(), "TriggerStay:Zone"));
  EXPECT_GT(collisions->count, 20);
  EXPECT_EQ(collisions->count, std::count(events.begin(), events.end(), "CollisionStay:Ground"));
}

}  // namespace
