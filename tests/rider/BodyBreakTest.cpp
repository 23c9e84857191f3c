/*
 * Checks when the parts of a rider's body break and what a break sets off. Blows are built by hand
 * and passed to the collision handler, joint strain comes from the simulated physics, and the
 * remaining breaks are called directly. The outcome is read from the broken flags, the hinges, the
 * gravity scales and the counts of sounds, vibrations and blood particles that the fixture makes
 * observable.
 */
#include <gtest/gtest.h>

#include "rider/Balance.h"
#include "rider/IgnoreCollision.h"
#include "rider/RiderFixture.h"

namespace ridertest {
namespace {

struct BodyBreakTest : ::testing::Test, RiderFixture {
  /// A loose body of `mass` that can deal blows.
  physics::Rigidbody2D& Hitter(float mass) {
    // Box hands the new body back through this pointer. The box stands at x = 20, away from the
    // rider, so its only effect is through the blow a test builds from it.
    physics::Rigidbody2D* rb = nullptr;
    Box("Hitter", {20, 0}, {1, 1}, &rb);
    rb->SetMass(mass);
    return *rb;
  }
};

struct BlowCase {
  float mass, speed;
  bool breaks;
};

TEST_F(BodyBreakTest, ABlowBreaksOnlyAboveTheThreshold) {
  physics::Rigidbody2D& light = Hitter(1);
  // The blow's strength is mass times speed and must exceed 30: 1 × 30 and 2 × 15 hold, while 1 ×
  // 31 and 2 × 15.5, both 31, break.
  for (BlowCase b : {BlowCase{1, 30, false}, BlowCase{1, 31, true}, BlowCase{2, 15, false},
                     BlowCase{2, 15.5f, true}}) {
    RockArm* arm = rider->armLeft;
    // One arm serves all the cases, so the flag is cleared; otherwise the break in the second case
    // would carry over into the third.
    arm->IsBreaked = false;
    light.SetMass(b.mass);
    arm->OnCollisionEnter2D(Blow(light, b.speed));
    EXPECT_EQ(arm->IsBreaked, b.breaks) << b.mass << " kg at " << b.speed;
  }
}

TEST_F(BodyBreakTest, GeometryWithoutABodyNeverBreaksAPart) {
  // The collision has no rigidbody, as with plain level geometry. The speed of 500 is far above
  // what breaks a part when a body is involved, so speed alone must not count.
  physics::Collision2D wall;
  wall.relativeVelocity = {500, 0};
  head->OnCollisionEnter2D(wall);
  rider->legLeft->OnCollisionEnter2D(wall);
  EXPECT_FALSE(head->IsBreaked);
  EXPECT_FALSE(rider->legLeft->IsBreaked);
}

// A weight hangs from a part's joint in gravity, so the joint holds mass ×
// gravity × gravity scale; the strain limits are 150 × 30 for a limb and
// 50 × 30 for the head.
struct StrainCase {
  bool head;
  float strain;
  bool breaks;
};

TEST_F(BodyBreakTest, StrainOnTheFirstJointBreaksAboveItsLimit) {
  // The limb limit is 150 × 30 = 4500 and the head limit 50 × 30 = 1500. Each pair of cases lies
  // 100 below and 100 above its limit.
  for (StrainCase c : {StrainCase{false, 4400, false}, StrainCase{false, 4600, true},
                       StrainCase{true, 1400, false}, StrainCase{true, 1600, true}}) {
    // Each case builds a rider of its own, since a broken joint would spoil the next one.
    RiderFixture r;
    r.world().SetGravity({0, -10});
    engine::GameObject& hung = c.head ? r.head->gameObject() : r.rider->legLeft->gameObject();
    // The torso is held still so that it does not fall along with the part; the hinge then has to
    // carry the whole weight.
    r.chest->GetComponent<physics::Rigidbody2D>()->SetBodyType(physics::RigidbodyType2D::Static);
    auto* rb = hung.GetComponent<physics::Rigidbody2D>();
    rb->SetMass(1);
    // With mass 1 and gravity 10, a scale of strain / 10 makes the load equal the strain: 4400
    // gives 440, and 1 × 10 × 440 = 4400.
    rb->SetGravityScale(c.strain / 10.0f);
    r.Step(30);
    bool broken = c.head ? r.head->IsBreaked : r.rider->legLeft->IsBreaked;
    EXPECT_EQ(broken, c.breaks) << (c.head ? "head " : "leg ") << c.strain;
  }
}

TEST_F(BodyBreakTest, AnArmBreaksOnceWithOneSoundVibrationAndBlood) {
  // The counter is a running total, so only the difference from here belongs to this test.
  int before = Vibrations();
  rider->armLeft->BreakJoin();
  rider->armLeft->BreakJoin();
  EXPECT_EQ(Sounding(fall), 1);
  EXPECT_EQ(Vibrations() - before, 1);
  // One burst is 5 particles, so the second call adds no blood. For a leg it does.
  EXPECT_EQ(rider->armLeft->_fxBlood->particleCount(), 5u);
  EXPECT_FALSE(rider->armLeft->hingeJoins.front()->enabled());
  // The fixture starts the parts with gravity scale 0; a value of 1 shows that the break lets the
  // arm fall.
  EXPECT_FLOAT_EQ(rider->armLeft->rbElbow->gravityScale(), 1.0f);
}

TEST_F(BodyBreakTest, ALegBrokenTwiceSoundsOnceAndBleedsTwice) {
  int before = Vibrations();
  rider->legLeft->BreakJoin();
  rider->legLeft->BreakJoin();
  EXPECT_EQ(Sounding(fall), 1);
  EXPECT_EQ(Vibrations() - before, 1);
  // Two bursts of 5: the repeated call is silenced for sound and vibration, but not for blood.
  EXPECT_EQ(rider->legLeft->_fxBlood->particleCount(), 10u);
}

TEST_F(BodyBreakTest, HeadOffStopsBalanceReleasesIkAndDropsTheBodies) {
  auto* balance = chest->AddComponent<Balance>();
  // The fixture leaves both lists empty, so the test fills them with one balance and one body to
  // watch.
  head->balances = {balance};
  head->rbBodys = {rider->armLeft->rbElbow};
  head->BreakJoin();
  EXPECT_FALSE(balance->enabled());
  EXPECT_FLOAT_EQ(rider->armLeft->rbElbow->gravityScale(), 1.0f);
  // The death that follows drops the torso heavily.
  EXPECT_FLOAT_EQ(rider->rbBody->gravityScale(), ChacracterBase::kDeadGravityScale);
  EXPECT_FALSE(head->hingeJoins.front()->enabled());
  EXPECT_EQ(Sounding(smash), 1);
}

TEST_F(BodyBreakTest, TheRiderOwnPartsNeverCollide) {
  auto* ignore = rider->gameObject().AddComponent<IgnoreCollision>();
  Step();
  std::vector<physics::Collider2D*> colliders;
  rider->gameObject().GetComponentsInChildren(colliders);
  // The torso, the head and four limbs give at least six colliders. Without this check the loops
  // below could pass on an empty list.
  ASSERT_GT(colliders.size(), 5u);
  // Each unordered pair is visited once; six colliders would give 15 pairs.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j)
      EXPECT_TRUE(world().GetIgnoreCollision(*colliders[i], *colliders[j]));
  (void)ignore;
}

}  // namespace
}  // namespace ridertest
