/*
 * Mirrors a running Box2D world into a second, plain one. Sync compares a fingerprint of the
 * game's bodies, fixtures and joints with the one stored at the last Rebuild: a difference copies
 * the whole world again, a match refreshes the contact filters. Motors, then poses and velocities
 * follow, and one step closes the sync. bodies_ and joints_ pair originals with copies through raw
 * pointers into the game's world, so the fingerprint has to be checked before those lists are
 * walked.
 */
#include "BareWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_weld_joint.h>
#include <box2d/b2_wheel_joint.h>

#include <algorithm>
#include <unordered_map>

#include "DefaultFilters.h"
#include "platform/physics/PhysicsWorld.h"

namespace bench {
namespace {
constexpr float kStep = 0.02f;

// Mass is not part of a body definition; CopyFixtures sets it once the shapes are on. User data is
// left out, so the copy holds no link back to game objects.
b2BodyDef DefOf(const b2Body& b) {
  b2BodyDef d;
  d.type = b.GetType();
  d.position = b.GetPosition();
  d.angle = b.GetAngle();
  d.linearVelocity = b.GetLinearVelocity();
  d.angularVelocity = b.GetAngularVelocity();
  d.linearDamping = b.GetLinearDamping();
  d.angularDamping = b.GetAngularDamping();
  d.allowSleep = b.IsSleepingAllowed();
  d.awake = b.IsAwake();
  d.fixedRotation = b.IsFixedRotation();
  d.bullet = b.IsBullet();
  d.enabled = b.IsEnabled();
  d.gravityScale = b.GetGravityScale();
  return d;
}

using Filters = std::unordered_map<const b2Fixture*, b2Filter>;

// A fixture with no entry in the map, one without a collider, keeps the filter data it already
// has.
b2Filter FilterOf(const b2Fixture& f, const Filters& filters) {
  auto found = filters.find(&f);
  return found == filters.end() ? f.GetFilterData() : found->second;
}

// Box2D gives b2Filter no comparison; CopyFilters needs one to leave unchanged fixtures alone.
bool operator==(const b2Filter& a, const b2Filter& b) {
  return a.categoryBits == b.categoryBits && a.maskBits == b.maskBits &&
         a.groupIndex == b.groupIndex;
}

void CopyFixtures(b2Body& from, b2Body& to, const Filters& filters) {
  // Created in reverse, so the copy's fixture list runs in the game's order.
  std::vector<b2Fixture*> order;
  // Box2D puts a new fixture at the head of the list. CopyFilters later walks both lists side by
  // side, so they must run in the same order.
  for (b2Fixture* f = from.GetFixtureList(); f; f = f->GetNext()) order.push_back(f);
  std::reverse(order.begin(), order.end());
  for (b2Fixture* f : order) {
    b2FixtureDef d;
    // CreateFixture clones the shape, so lending the game's own shape here shares nothing
    // afterwards.
    d.shape = f->GetShape();
    d.friction = f->GetFriction();
    d.restitution = f->GetRestitution();
    d.restitutionThreshold = f->GetRestitutionThreshold();
    d.density = f->GetDensity();
    d.isSensor = f->IsSensor();
    d.filter = FilterOf(*f, filters);
    to.CreateFixture(&d);
  }
  // Has to follow the fixtures: creating one with density recomputes the body's mass from its
  // shapes, which would overwrite a mass the game set itself. Box2D ignores SetMassData on bodies
  // that are not dynamic.
  b2MassData mass;
  from.GetMassData(&mass);
  to.SetMassData(&mass);
}

template <class Def>
void Connect(Def& d, const b2Joint& j, b2Body* a, b2Body* b) {
  // Keeps the original's order of bodies, since the anchors, axis and reference angle are given
  // relative to A and B.
  d.bodyA = a;
  d.bodyB = b;
  d.collideConnected = j.GetCollideConnected();
}

// Returns null for a joint kind it does not handle, and Rebuild then leaves that joint out of
// joints_.
b2Joint* CopyJoint(b2World& w, b2Joint& j, b2Body* a, b2Body* b) {
  switch (j.GetType()) {
    case e_revoluteJoint: {
      auto& r = static_cast<b2RevoluteJoint&>(j);
      b2RevoluteJointDef d;
      Connect(d, j, a, b);
      d.localAnchorA = r.GetLocalAnchorA();
      d.localAnchorB = r.GetLocalAnchorB();
      // Copied rather than measured from the current pose, so the limits count from the same zero
      // angle as in the game.
      d.referenceAngle = r.GetReferenceAngle();
      d.enableLimit = r.IsLimitEnabled();
      d.lowerAngle = r.GetLowerLimit();
      d.upperAngle = r.GetUpperLimit();
      d.enableMotor = r.IsMotorEnabled();
      d.motorSpeed = r.GetMotorSpeed();
      d.maxMotorTorque = r.GetMaxMotorTorque();
      return w.CreateJoint(&d);
    }
    case e_weldJoint: {
      auto& r = static_cast<b2WeldJoint&>(j);
      b2WeldJointDef d;
      Connect(d, j, a, b);
      d.localAnchorA = r.GetLocalAnchorA();
      d.localAnchorB = r.GetLocalAnchorB();
      d.referenceAngle = r.GetReferenceAngle();
      d.stiffness = r.GetStiffness();
      d.damping = r.GetDamping();
      return w.CreateJoint(&d);
    }
    case e_wheelJoint: {
      auto& r = static_cast<b2WheelJoint&>(j);
      b2WheelJointDef d;
      Connect(d, j, a, b);
      d.localAnchorA = r.GetLocalAnchorA();
      d.localAnchorB = r.GetLocalAnchorB();
      d.localAxisA = r.GetLocalAxisA();
      d.enableLimit = r.IsLimitEnabled();
      d.lowerTranslation = r.GetLowerLimit();
      d.upperTranslation = r.GetUpperLimit();
      d.enableMotor = r.IsMotorEnabled();
      d.maxMotorTorque = r.GetMaxMotorTorque();
      d.motorSpeed = r.GetMotorSpeed();
      d.stiffness = r.GetStiffness();
      d.damping = r.GetDamping();
      return w.CreateJoint(&d);
    }
    default:
      return nullptr;  // the game makes no other kind
  }
}

}  // namespace

// The gravity is read through game_, so game_ must stay declared before bare_ in the class. It is
// read just this once.
BareWorld::BareWorld(physics::PhysicsWorld& game)
    : rules_(game), game_(game.box2d()), bare_(std::make_unique<b2World>(game_.GetGravity())) {
  Rebuild();
}

// Flattens the world into one list that can be compared with !=. Type and enabled flag are in it
// because CopyState does not carry them over, so a change of either has to cause a Rebuild. A
// dynamic, enabled body with two fixtures adds five entries: its address, 2, 1 and the two fixture
// addresses.
BareWorld::Shape BareWorld::ShapeOf() const {
  Shape s;
  for (const b2Body* b = game_.GetBodyList(); b; b = b->GetNext()) {
    s.push_back(b);
    s.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(b->GetType())));
    s.push_back(reinterpret_cast<const void*>(static_cast<uintptr_t>(b->IsEnabled())));
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) s.push_back(f);
  }
  for (const b2Joint* j = game_.GetJointList(); j; j = j->GetNext()) s.push_back(j);
  return s;
}

void BareWorld::Rebuild() {
  // The same world emptied, not a new one: its allocator keeps the blocks
  // it already has, so the copy's steps allocate no more than the game's.
  while (b2Body* b = bare_->GetBodyList()) bare_->DestroyBody(b);
  // Destroying the bodies also destroyed their fixtures and joints, so the old pairs now dangle.
  // An empty synced_ tells the next CopyState that no travel is known yet.
  bodies_.clear();
  joints_.clear();
  synced_.clear();
  std::unordered_map<const b2Body*, b2Body*> copies;
  // Created in reverse, so the copy's body list runs in the game's order.
  std::vector<b2Body*> order;
  for (b2Body* b = game_.GetBodyList(); b; b = b->GetNext()) order.push_back(b);
  std::reverse(order.begin(), order.end());
  Filters filters = DefaultFilters(rules_);
  for (b2Body* b : order) {
    b2BodyDef d = DefOf(*b);
    b2Body* copy = bare_->CreateBody(&d);
    CopyFixtures(*b, *copy, filters);
    copies[b] = copy;
    bodies_.emplace_back(b, copy);
  }
  // Runs after all bodies are copied, because a joint needs the copies of both its ends.
  for (b2Joint* j = game_.GetJointList(); j; j = j->GetNext())
    if (b2Joint* copy = CopyJoint(*bare_, *j, copies[j->GetBodyA()], copies[j->GetBodyB()]))
      joints_.emplace_back(j, copy);
  shape_ = ShapeOf();
}

void BareWorld::CopyState(int gameSteps) {
  // The game moves kinematic bodies by teleports or by velocities it takes
  // back after the step, and teleports some static ones (a drone) every
  // step; plain Box2D moves either kind as a kinematic body at the speed of
  // its travel since the last sync.
  bool travelKnown = synced_.size() == bodies_.size() && gameSteps > 0;
  // Turns travel into speed: after 10 steps this is 1 / (10 * 0.02) = 5, so a platform that moved
  // 0.4 units gets a velocity of 2. With gameSteps 0 the result goes unused, as travelKnown is
  // false.
  float over = 1.0f / (static_cast<float>(gameSteps) * kStep);
  // Entries added here hold no real pose. The travel computed from them is ignored, because a size
  // mismatch has already made travelKnown false.
  synced_.resize(bodies_.size());
  for (size_t i = 0; i < bodies_.size(); ++i) {
    auto [game, bare] = bodies_[i];
    b2Vec2 travel = game->GetPosition() - synced_[i].position;
    float turn = game->GetAngle() - synced_[i].angle;
    bool moved = travelKnown && game->GetType() != b2_dynamicBody &&
                 (travel.LengthSquared() > 0.0f || turn != 0.0f);
    // The copy stays kinematic until the next Rebuild. When the original rests, its travel is zero
    // and so is the copy's velocity.
    if (moved && bare->GetType() == b2_staticBody) bare->SetType(b2_kinematicBody);
    bare->SetTransform(game->GetPosition(), game->GetAngle());
    bool kinematic = bare->GetType() == b2_kinematicBody;
    bare->SetLinearVelocity(kinematic && travelKnown ? over * travel : game->GetLinearVelocity());
    bare->SetAngularVelocity(kinematic && travelKnown ? over * turn : game->GetAngularVelocity());
    bare->SetGravityScale(game->GetGravityScale());
    // A static body of the game never counts as awake; its kinematic copy
    // must be, or it holds still where the game moves it.
    bare->SetAwake(game->IsAwake() || (moved && kinematic));
    // Stored after the travel was taken, as the starting point for the next sync.
    synced_[i] = {game->GetPosition(), game->GetAngle()};
  }
}

// The casts of the copy rely on CopyJoint having made it the same kind as the original. Limits and
// springs are not refreshed here; they keep their values from the last Rebuild.
void BareWorld::CopyMotors() {
  for (auto [game, bare] : joints_) {
    if (game->GetType() == e_revoluteJoint) {
      auto* g = static_cast<b2RevoluteJoint*>(game);
      auto* b = static_cast<b2RevoluteJoint*>(bare);
      if (b->GetMotorSpeed() != g->GetMotorSpeed()) b->SetMotorSpeed(g->GetMotorSpeed());
      b->EnableMotor(g->IsMotorEnabled());
      b->SetMaxMotorTorque(g->GetMaxMotorTorque());
    } else if (game->GetType() == e_wheelJoint) {
      auto* g = static_cast<b2WheelJoint*>(game);
      auto* b = static_cast<b2WheelJoint*>(bare);
      if (b->GetMotorSpeed() != g->GetMotorSpeed()) b->SetMotorSpeed(g->GetMotorSpeed());
      b->EnableMotor(g->IsMotorEnabled());
      b->SetMaxMotorTorque(g->GetMaxMotorTorque());
    }
  }
}

void BareWorld::CopyFilters() {
  // Colliders change layers and ignore each other as a run goes on (a
  // death, a break-off).
  Filters filters = DefaultFilters(rules_);
  // The two fixture lists match entry by entry thanks to the order CopyFixtures creates them in.
  // Unchanged filters are skipped because SetFilterData makes Box2D filter the fixture's contacts
  // again.
  for (auto [game, bare] : bodies_)
    for (b2Fixture *g = game->GetFixtureList(), *b = bare->GetFixtureList(); g && b;
         g = g->GetNext(), b = b->GetNext())
      if (b2Filter f = FilterOf(*g, filters); !(f == b->GetFilterData())) b->SetFilterData(f);
}

void BareWorld::Sync(int gameSteps) {
  if (ShapeOf() != shape_)
    Rebuild();
  else
    CopyFilters();
  // Goes before CopyState because changing a motor wakes the joined bodies; CopyState then
  // restores who is asleep.
  CopyMotors();
  CopyState(gameSteps);
  Step();
}

void BareWorld::Step() {
  bare_->Step(kStep, physics::PhysicsWorld::kVelocityIterations,
              physics::PhysicsWorld::kPositionIterations);
}

}  // namespace bench
