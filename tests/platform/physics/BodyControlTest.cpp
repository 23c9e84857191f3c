/*
 * Drives small physics scenes step by step and checks how bodies answer to control from code:
 * ignored pairs, hinges switched off and on, changes of body type, kinematic moves, transforms set
 * by hand and objects deactivated. Each test builds its own scene, changes something between steps
 * and then compares body, transform or contact log. Many expected numbers follow from free fall at
 * 9.81 with steps of 0.02 seconds.
 */
#include <gtest/gtest.h>

#include <functional>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "PhysicsScene.h"
#include "platform/physics/HingeJoint2D.h"

using physics::Rigidbody2D;
using physics::RigidbodyType2D;
using physicstest::ContactLog;
using physicstest::PhysicsScene;

namespace {

// One way to stop two objects from colliding. The name becomes the suffix of the generated test's
// name, so it may hold only letters, digits and underscores.
struct IgnoreCase {
  const char* name;
  std::function<void(PhysicsScene&, engine::GameObject& top, engine::GameObject& floor)> ignore;
};

class IgnoredPairs : public ::testing::TestWithParam<IgnoreCase> {};

TEST_P(IgnoredPairs, NeverTouch) {
  PhysicsScene s;
  engine::GameObject* floor = s.Box("Floor", {0, 0}, {10, 1});
  Rigidbody2D* rb = nullptr;
  engine::GameObject* top = s.Box("Top", {0, 2}, {1, 1}, &rb);
  auto* log = top->AddComponent<ContactLog>();
  // Applied before the first step, so no contact between the two has begun and the log must stay
  // empty.
  GetParam().ignore(s, *top, *floor);
  s.Step(60);
  EXPECT_TRUE(log->events.empty());
  // Sixty steps are 1.2 seconds, a fall of about 7.2 units from y = 2, which ends near -5.2.
  EXPECT_LT(rb->position().y, -5.0f);  // fell straight through
}

INSTANTIATE_TEST_SUITE_P(
    Physics, IgnoredPairs,
    ::testing::Values(IgnoreCase{"ColliderPair",
                                 [](PhysicsScene& s, engine::GameObject& a, engine::GameObject& b) {
                                   s.world().IgnoreCollision(
                                       *a.GetComponent<physics::Collider2D>(),
                                       *b.GetComponent<physics::Collider2D>());
                                 }},
                      IgnoreCase{"LayerMatrix",
                                 [](PhysicsScene& s, engine::GameObject& a, engine::GameObject& b) {
                                   // The layers are set after the colliders were made, so the
                                   // matrix has to work with an object's present layer.
                                   a.SetLayer(8);
                                   b.SetLayer(9);
                                   s.world().IgnoreLayerCollision(8, 9);
                                 }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(IgnoredPairs, IgnoringATouchingPairEndsItsContact) {
  PhysicsScene s;
  engine::GameObject* floor = s.Box("Floor", {0, 0}, {10, 1});
  Rigidbody2D* rb = nullptr;
  // The box's bottom is at 0.7 and the floor's top at 0.5, so it lands within the 30 steps and is
  // in contact when the pair is ignored.
  engine::GameObject* top = s.Box("Top", {0, 1.2f}, {1, 1}, &rb);
  auto* log = top->AddComponent<ContactLog>();
  s.Step(30);
  ASSERT_EQ(log->events.front(), "CollisionEnter:Floor");
  s.world().IgnoreCollision(*top->GetComponent<physics::Collider2D>(),
                            *floor->GetComponent<physics::Collider2D>());
  // The exit is looked for after further steps, in which the box also has to sink through the
  // floor.
  s.Step(30);
  EXPECT_EQ(log->events.back(), "CollisionExit:Floor");
  EXPECT_LT(rb->position().y, 0.0f);
}

TEST(Hinge, DisabledHingeReportsNoForceAndLetsTheBodiesPart) {
  PhysicsScene s;
  Rigidbody2D* anchor = nullptr;
  s.Box("Anchor", {0, 5}, {0.5f, 0.5f}, &anchor);
  anchor->SetBodyType(RigidbodyType2D::Static);
  Rigidbody2D* bob = nullptr;
  engine::GameObject* bobObj = s.Box("Bob", {0, 4}, {0.5f, 0.5f}, &bob);
  auto* hinge = bobObj->AddComponent<physics::HingeJoint2D>();
  hinge->SetConnectedBody(anchor);
  hinge->SetAnchor({0, 1});  // at the anchor body's centre
  // Time to settle. With a mass of 1 the force that holds the bob is 1 × 9.81.
  s.Step(50);
  // Hanging still, the hinge carries the bob's weight.
  EXPECT_NEAR(hinge->reactionForce().Length(), 9.81f, 0.05f);
  EXPECT_NEAR(bob->position().y, 4.0f, 0.01f);

  hinge->SetEnabled(false);
  // The force must read zero at once, before any step has run without the joint.
  EXPECT_EQ(hinge->reactionForce(), engine::Vec2{});
  s.Step(25);
  EXPECT_EQ(hinge->reactionForce(), engine::Vec2{});
  // Half a second of free fall is about 1.3 units, from 4 to roughly 2.7.
  EXPECT_LT(bob->position().y, 3.0f);

  hinge->SetEnabled(true);  // re-made at the authored anchors
  s.Step(50);
  // The bob fell away while the hinge was off, so the joint has to pull it back to 1 unit from the
  // anchor, the distance its authored anchor gives.
  EXPECT_NEAR(engine::Vec2::Distance(bob->position(), {0, 5}), 1.0f, 0.05f);
}

TEST(BodyType, StaticPinsAndDynamicFallsAgain) {
  PhysicsScene s;
  Rigidbody2D* rb = nullptr;
  s.Box("Part", {0, 10}, {1, 1}, &rb);
  s.Step(10);
  rb->SetBodyType(RigidbodyType2D::Static);
  float pinned = rb->position().y;
  EXPECT_EQ(rb->velocity(), engine::Vec2{});
  s.Step(30);
  // Compared exactly: a static body must not drift at all.
  EXPECT_EQ(rb->position().y, pinned);
  EXPECT_EQ(rb->transform().position().y, pinned);
  rb->SetBodyType(RigidbodyType2D::Dynamic);
  s.Step(30);
  EXPECT_LT(rb->position().y, pinned - 1.0f);
  // Box2D gives a static body no mass, so the mass has to be put back when the body turns dynamic.
  EXPECT_FLOAT_EQ(rb->mass(), 1.0f);
}

TEST(MovePosition, KinematicReachesItsTargetInOneStepAndStops) {
  PhysicsScene s;
  Rigidbody2D* rb = nullptr;
  s.Box("Lift", {0, 0}, {2, 0.5f}, &rb);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  rb->MovePosition({3, 2});
  rb->MoveRotation(30);
  s.Step();
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
  EXPECT_NEAR(rb->position().y, 2.0f, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
  EXPECT_NEAR(rb->transform().position().x, 3.0f, 1e-5f);
  // The speed that carried the body to its target must not outlive the step, or the steps below
  // would carry it on past x = 3.
  EXPECT_EQ(rb->velocity(), engine::Vec2{});
  s.Step(5);
  EXPECT_NEAR(rb->position().x, 3.0f, 1e-5f);
}

// An animation holding a frame moves its kinematic body to the pose it holds,
// every step.
TEST(MovePosition, AKinematicHeldOnItsPoseCarriesWhatRestsOnItAndMovesWhenAsked) {
  PhysicsScene s;
  Rigidbody2D* lift = nullptr;
  s.Box("Lift", {0, 0}, {4, 0.5f}, &lift);
  lift->SetBodyType(RigidbodyType2D::Kinematic);
  Rigidbody2D* crate = nullptr;
  s.Box("Crate", {0, 0.75f}, {1, 1}, &crate);
  // Asks for the pose again before each step, as a held animation frame would.
  auto hold = [&](engine::Vec2 at, int steps) {
    for (int i = 0; i < steps; ++i) {
      lift->MovePosition(at);
      lift->MoveRotation(0);
      s.Step();
    }
  };
  hold({0, 0}, 60);
  float resting = crate->position().y;
  // Half the lift's height plus half the crate's: 0.25 + 0.5.
  EXPECT_NEAR(resting, 0.75f, 0.02f);
  hold({0, 0}, 30);
  EXPECT_EQ(lift->position(), (engine::Vec2{0, 0}));
  // Although it doesn't move, the held lift must stay awake.
  EXPECT_TRUE(lift->IsAwake());
  EXPECT_NEAR(crate->position().y, resting, 1e-4f);
  hold({0, 0.02f}, 1);
  EXPECT_EQ(lift->position(), (engine::Vec2{0, 0.02f}));
  // Rises 0.02 per step, reaching y = 1 at i = 50, slowly enough for the crate to stay on it.
  for (int i = 2; i <= 50; ++i) hold({0, 0.02f * static_cast<float>(i)}, 1);
  hold({0, 1}, 10);
  EXPECT_NEAR(crate->position().y, resting + 1.0f, 0.02f) << "carried up";
}

// Box2D looks for a changed body's new contacts at the start of the step
// after any body is landed; a lift held still must keep that, or the crate
// falls a step into its floor.
TEST(MovePosition, AKindChangedWhileALiftIsHeldStillMeetsItsFloorAtOnce) {
  PhysicsScene s;
  s.Box("Floor", {0, 0}, {10, 1});
  Rigidbody2D* crate = nullptr;
  s.Box("Crate", {0, 1}, {1, 1}, &crate);
  Rigidbody2D* lift = nullptr;
  // Far from the floor and the crate, so it can affect them only through the state of the world,
  // not by touch.
  s.Box("Lift", {20, 0}, {4, 0.5f}, &lift);
  lift->SetBodyType(RigidbodyType2D::Kinematic);
  for (int i = 0; i < 60; ++i) {
    lift->MovePosition({20, 0});
    s.Step();
  }
  float resting = crate->position().y;
  // Changing the type drops the body's contacts in Box2D, so after the two changes the crate has
  // to find its floor anew.
  crate->SetBodyType(RigidbodyType2D::Kinematic);
  crate->SetBodyType(RigidbodyType2D::Dynamic);
  lift->MovePosition({20, 0});
  s.Step();
  // One step of free fall is 9.81 × 0.02 × 0.02, about 0.004, so this tolerance catches a single
  // missed step.
  EXPECT_NEAR(crate->position().y, resting, 1e-3f);
}

TEST(Transforms, CodeMovingATransformTeleportsItsBody) {
  PhysicsScene s;
  Rigidbody2D* rb = nullptr;
  engine::GameObject* o = s.Box("Crate", {0, 0}, {1, 1}, &rb);
  // Without gravity the step can't move the body away from the place just set.
  rb->SetGravityScale(0);
  o->transform().SetPosition({7, -3});
  o->transform().SetRotation(90);
  s.Step();
  EXPECT_NEAR(rb->position().x, 7.0f, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 90.0f, 1e-4f);
}

TEST(Transforms, MovingAParentTeleportsTheBodiesBelowEvenAtRest) {
  PhysicsScene s;
  s.Box("Floor", {0, 0}, {10, 1});
  engine::GameObject* holder = s.w.engine.CreateObject("Holder");
  Rigidbody2D* rb = nullptr;
  engine::GameObject* crate = s.Box("Crate", {0, 1}, {1, 1}, &rb);
  crate->transform().SetParent(&holder->transform());
  s.Step(200);  // settled on the floor, asleep
  ASSERT_FALSE(rb->body()->IsAwake());
  engine::Vec2 rest = crate->transform().position();
  s.Step(5);
  EXPECT_EQ(crate->transform().position(), rest) << "a resting body leaves its transform alone";
  holder->transform().SetLocalPosition({20, 5});
  s.Step();
  // Only x is compared, since the woken body is already falling in y.
  EXPECT_NEAR(rb->position().x, rest.x + 20, 1e-4f);
  EXPECT_TRUE(rb->body()->IsAwake());
}

TEST(Activation, InactiveObjectsLeaveTheWorld) {
  PhysicsScene s;
  s.Box("Floor", {0, 0}, {10, 1});
  Rigidbody2D* rb = nullptr;
  engine::GameObject* o = s.Box("Crate", {0, 3}, {1, 1}, &rb);
  b2World& world = s.world().box2d();
  // Counted with the crate active, so the checks below see its body leave and come back.
  int bodies = world.GetBodyCount();
  o->SetActive(false);
  EXPECT_EQ(rb->body(), nullptr);
  EXPECT_EQ(world.GetBodyCount(), bodies - 1);
  s.Step(20);
  EXPECT_EQ(o->transform().position().y, 3.0f);
  o->SetActive(true);
  EXPECT_EQ(world.GetBodyCount(), bodies);
  s.Step(60);
  EXPECT_NEAR(rb->position().y, 1.0f, 0.05f);  // resting on the floor
}

// A collider keeps the shapes it built for its place on its body: a shape
// changed, or the collider moved, while it was off shows when it is on again.
TEST(Activation, AColliderChangedWhileOffComesBackAsItNowIs) {
  PhysicsScene s;
  Rigidbody2D* rb = nullptr;
  engine::GameObject* cart = s.Box("Cart", {0, 0}, {1, 1}, &rb);
  rb->SetBodyType(RigidbodyType2D::Kinematic);
  engine::GameObject* flap = cart->CreateChild("Flap");
  // The flap has no body of its own, so its shape goes on the cart's body.
  auto* box = flap->AddComponent<physics::BoxCollider2D>();
  box->SetSize({1, 1});
  box->SetEnabled(false);
  box->Prepare();
  box->SetEnabled(true);
  EXPECT_TRUE(box->OverlapPoint({0.4f, 0.4f}));

  box->SetEnabled(false);
  box->SetSize({4, 4});
  box->SetEnabled(true);
  // The point lies outside the old half size of 0.5 but inside the new one of 2.
  EXPECT_TRUE(box->OverlapPoint({1.5f, 1.5f})) << "resized while off";

  box->SetEnabled(false);
  flap->transform().SetLocalPosition({10, 0});
  box->SetEnabled(true);
  EXPECT_TRUE(box->OverlapPoint({10.0f, 0.0f})) << "moved while off";
  EXPECT_FALSE(box->OverlapPoint({0.0f, 0.0f}));
  // The rebuilt shape must replace the old one; a leftover would show here or in the body's
  // fixture list.
  EXPECT_EQ(box->fixtures().size(), 1u);
  EXPECT_EQ(rb->body()->GetFixtureList()->GetNext()->GetNext(), nullptr) << "cart and flap only";
}

}  // namespace
