/*
 * Runs one engine's Box2D world and the bookkeeping around it. Each fixed step retries joints that
 * still lack a body, lets the pose sync prepare, steps Box2D, syncs again and delivers contact
 * events last. Ignored pairs are kept under serial numbers given to colliders on first need, and a
 * change to the ignore rules refilters fixtures so that contacts already present obey it too.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_joint.h>

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint2D.h"

namespace physics {
namespace {
// Keeps the nearest solid static fixture along a ray.
struct StaticHit : b2RayCastCallback {
  std::optional<b2Vec2> point;
  float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2&, float fraction) override {
    // Returning -1 makes Box2D skip this fixture and carry on. Returning the fraction below
    // shortens the ray to this hit: a wall 0.6 of the way along leaves only nearer hits to be
    // reported, so the last point stored is the nearest.
    if (f->IsSensor() || f->GetBody()->GetType() != b2_staticBody) return -1.0f;
    point = p;
    return fraction;
  }
};
}  // namespace

PhysicsWorld::PhysicsWorld(engine::Engine&) : world_(b2Vec2(0.0f, -9.81f)) {
  world_.SetContactListener(&contacts_);
  world_.SetContactFilter(&filter_);
  world_.SetDestructionListener(this);
  b2BodyDef def;
  ground_ = world_.CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
  world_.SetDestructionListener(nullptr);
  world_.SetContactListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Of(const engine::GameObject& object) {
  return object.engine()->System<PhysicsWorld>();
}

engine::Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = world_.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(engine::Vec2 g) {
  world_.SetGravity({g.x, g.y});
}

uint32_t PhysicsWorld::SerialOf(const Collider2D& c) {
  uint32_t& serial = *c.serial_;
  // 0 means no serial yet. GetIgnoreCollision relies on this: a collider still at 0 cannot be in
  // an ignored pair.
  if (serial == 0) serial = nextSerial_++;
  return serial;
}

void PhysicsWorld::IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
  filter_.SetIgnoredPair(SerialOf(a), SerialOf(b), ignore);
  for (b2Fixture* f : a.fixtures()) f->Refilter();
  for (b2Fixture* f : b.fixtures()) f->Refilter();
}

bool PhysicsWorld::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
  return *a.serial_ && *b.serial_ && filter_.IsIgnoredPair(*a.serial_, *b.serial_);
}

std::optional<engine::Vec2> PhysicsWorld::RaycastStatic(engine::Vec2 from, engine::Vec2 to) const {
  // Box2D asserts on a ray of zero length, so a segment this short counts as no hit.
  if (engine::Vec2::Distance(from, to) < 1e-4f) return std::nullopt;
  StaticHit hit;
  world_.RayCast(&hit, {from.x, from.y}, {to.x, to.y});
  if (!hit.point) return std::nullopt;
  return engine::Vec2{hit.point->x, hit.point->y};
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  filter_.SetLayersCollide(layerA, layerB, !ignore);
  RefilterAll();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return !filter_.LayersCollide(layerA, layerB);
}

void PhysicsWorld::RefilterAll() {
  for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void PhysicsWorld::Forget(Collider2D& c) {
  contacts_.Forget(c);
  if (*c.serial_) filter_.ForgetCollider(*c.serial_);
}

void PhysicsWorld::WaitForBodies(Joint2D& j) {
  if (std::find(waitingJoints_.begin(), waitingJoints_.end(), &j) == waitingJoints_.end())
    waitingJoints_.push_back(&j);
}

void PhysicsWorld::StopWaiting(Joint2D& j) {
  std::erase(waitingJoints_, &j);
}

void PhysicsWorld::RetryJoints() {
  if (waitingJoints_.empty()) return;
  std::vector<Joint2D*> waiting;
  // The member list is emptied first, so that the joints which fail again can be put back into it.
  waiting.swap(waitingJoints_);
  for (Joint2D* j : waiting)
    if (!j->TryCreate()) waitingJoints_.push_back(j);
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->Lost();
}

void PhysicsWorld::OnFixedStep(float dt) {
  RetryJoints();
  sync_.BeforeStep(dt);
  world_.Step(dt, kVelocityIterations, kPositionIterations);
  sync_.AfterStep(*ground_);
  // Handlers run after Step has returned, since Box2D refuses to create or destroy bodies while it
  // is stepping.
  contacts_.Dispatch();
}

}  // namespace physics
