/*
 * Keeps a Box2D body matched to a component's settings while the component is enabled. OnEnable
 * builds the body from the stored fields, takes over the colliders that belong to it, sets the
 * mass and retries waiting joints; OnDisable undoes this and lets colliders that are still active
 * find another owner. Setters such as SetDrag store the value and also pass it to a live body, so
 * the setting outlasts that body. Velocities differ: with a body they go to Box2D alone, and the
 * next enable begins from the stored start values again.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReusedList.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace physics {
namespace {
b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::Static:
      return b2_staticBody;
    case RigidbodyType2D::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

b2Vec2 ToB2(engine::Vec2 v) {
  return {v.x, v.y};
}
engine::Vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}
}  // namespace

void Rigidbody2D::Describe(content::TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType_, {"Dynamic", "Kinematic", "Static"})
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Range(-100, 100)
      .Field("mass", &Rigidbody2D::mass_)
      .Range(0, 1e6)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
      .Field("drag", &Rigidbody2D::drag_)
      .Range(0, 1000)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Range(0, 1000)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation_)
      .Field("bullet", &Rigidbody2D::bullet_)
      .Field("simulated", &Rigidbody2D::simulated_)
      .Field("velocity", &Rigidbody2D::startVelocity_)
      .Field("angularVelocity", &Rigidbody2D::startAngularVelocity_);
}

void Rigidbody2D::OnEnable() {
  CreateBody();
}

void Rigidbody2D::OnDisable() {
  DestroyBody();
}

void Rigidbody2D::CreateBody() {
  if (*body_) return;
  PhysicsWorld& world = PhysicsWorld::Of(gameObject());
  *world_ = &world;
  engine::Vec2 p = transform().position();
  float degrees = transform().rotation();
  b2BodyDef def;
  def.type = ToBox2D(bodyType_);
  def.position = ToB2(p);
  def.angle = degrees * engine::kDegToRad;
  def.linearVelocity = ToB2(startVelocity_);
  def.angularVelocity = startAngularVelocity_ * engine::kDegToRad;
  def.gravityScale = gravityScale_;
  def.linearDamping = drag_;
  def.angularDamping = angularDrag_;
  def.fixedRotation = freezeRotation_;
  def.bullet = bullet_;
  def.enabled = simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  *body_ = world.box2d().CreateBody(&def);
  synced_->Take(transform());
  world.sync_.Add(*this);
  // The fixtures must be on the body before ApplyMass, which scales the inertia computed from
  // them.
  AdoptColliders();
  ApplyMass();
  world.RetryJoints();
}

void Rigidbody2D::AdoptColliders() {
  engine::ReusedList<Collider2D*> colliders;
  gameObject().GetComponentsInChildren(*colliders);
  for (Collider2D* c : *colliders) {
    // Passes over colliders that are off, already on this body, or owned by another rigid body.
    // The rest may have fixtures elsewhere, as static geometry for instance, so those are torn
    // down and rebuilt here.
    if (!c->isActiveAndEnabled() || *c->owner_ == this || c->FindBodyOwner() != this) continue;
    c->DestroyFixtures();
    c->CreateFixtures();
  }
}

void Rigidbody2D::DestroyBody() {
  b2Body* body = *body_;
  if (!body) return;
  // Colliders are gathered first because destroying fixtures changes the list being walked. One
  // with several fixtures, such as a concave polygon cut into triangles, must be listed once.
  engine::ReusedList<Collider2D*> attached;
  for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (std::find(attached->begin(), attached->end(), c) == attached->end()) attached->push_back(c);
  }
  for (Collider2D* c : *attached) c->DestroyFixtures();
  PhysicsWorld& world = **world_;
  world.sync_.Remove(*this);
  *body_ = nullptr;
  // Box2D also destroys the joints on this body and reports each through SayGoodbye. body_ is
  // already null by then, so code reached from there finds no body.
  world.box2d().DestroyBody(body);
  // A move asked for but not yet made must not carry over to the next body.
  movePosition_->reset();
  moveRotation_->reset();
  // Colliders left behind (this component alone was removed) fall back to
  // an outer rigid body or to static geometry.
  for (Collider2D* c : *attached)
    if (c->isActiveAndEnabled()) c->CreateFixtures();
}

void Rigidbody2D::ApplyMass() {
  b2Body* body = *body_;
  if (!body || body->GetType() != b2_dynamicBody) return;
  // Recomputes mass and inertia from the fixtures, which is all that automatic mass needs.
  body->ResetMassData();
  if (useAutoMass_) return;
  b2MassData data;
  body->GetMassData(&data);
  // Inertia is scaled along with mass. If the fixtures give mass 4 and inertia 2, a mass_ of 1
  // makes the ratio 0.25 and the inertia 0.5. Without any fixture mass, ratio and inertia are both
  // 0.
  float ratio = data.mass > 0.0f ? mass_ / data.mass : 0.0f;
  data.I = ratio > 0.0f ? data.I * ratio : 0.0f;
  data.mass = mass_;
  body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType_ = type;
  if (!*body_) return;
  (*body_)->SetType(ToBox2D(type));
  // SetType makes Box2D recompute the mass from the fixtures, which would drop an authored mass_.
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (*body_) (*body_)->SetGravityScale(scale);
}

float Rigidbody2D::mass() const {
  if (!useAutoMass_) return mass_;
  // Adds up the fixtures rather than asking the body, because Box2D holds a mass of 0 for static
  // and kinematic bodies. With no body the sum stays 0.
  float total = 0.0f;
  if (*body_) {
    for (const b2Fixture* f = (*body_)->GetFixtureList(); f; f = f->GetNext()) {
      b2MassData data;
      f->GetMassData(&data);
      total += data.mass;
    }
  }
  return total;
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::SetUseAutoMass(bool on) {
  useAutoMass_ = on;
  ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (*body_) (*body_)->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (*body_) (*body_)->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool on) {
  freezeRotation_ = on;
  if (*body_) {
    (*body_)->SetFixedRotation(on);
    // Fixing or freeing the rotation also resets Box2D's mass data, so the authored mass goes back
    // in.
    ApplyMass();
  }
}

void Rigidbody2D::SetBullet(bool on) {
  bullet_ = on;
  if (*body_) (*body_)->SetBullet(on);
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated_ = on;
  if (*body_) (*body_)->SetEnabled(on);
}

engine::Vec2 Rigidbody2D::velocity() const {
  return *body_ ? FromB2((*body_)->GetLinearVelocity()) : startVelocity_;
}

void Rigidbody2D::SetVelocity(engine::Vec2 v) {
  if (*body_)
    (*body_)->SetLinearVelocity(ToB2(v));
  else
    startVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  return *body_ ? (*body_)->GetAngularVelocity() * engine::kRadToDeg : startAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (*body_)
    (*body_)->SetAngularVelocity(degreesPerSecond * engine::kDegToRad);
  else
    startAngularVelocity_ = degreesPerSecond;
}

engine::Vec2 Rigidbody2D::position() const {
  return *body_ ? FromB2((*body_)->GetPosition()) : transform().position();
}

float Rigidbody2D::rotation() const {
  return *body_ ? (*body_)->GetAngle() * engine::kRadToDeg : transform().rotation();
}

engine::Vec2 Rigidbody2D::worldCenterOfMass() const {
  return *body_ ? FromB2((*body_)->GetWorldCenter()) : transform().position();
}

engine::Vec2 Rigidbody2D::GetPointVelocity(engine::Vec2 p) const {
  return *body_ ? FromB2((*body_)->GetLinearVelocityFromWorldPoint(ToB2(p))) : velocity();
}

void Rigidbody2D::AddForce(engine::Vec2 force, ForceMode2D mode) {
  // Without a body the push is lost, not kept for later. On a body of mass 2, a force of 10 over a
  // 0.02 s step adds 0.1 to the speed, while an impulse of 10 adds 5 at once. The true argument
  // wakes a sleeping body.
  if (!*body_) return;
  if (mode == ForceMode2D::Impulse)
    (*body_)->ApplyLinearImpulseToCenter(ToB2(force), true);
  else
    (*body_)->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(engine::Vec2 force, engine::Vec2 p, ForceMode2D mode) {
  if (!*body_) return;
  if (mode == ForceMode2D::Impulse)
    (*body_)->ApplyLinearImpulse(ToB2(force), ToB2(p), true);
  else
    (*body_)->ApplyForce(ToB2(force), ToB2(p), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!*body_) return;
  if (mode == ForceMode2D::Impulse)
    (*body_)->ApplyAngularImpulse(torque, true);
  else
    (*body_)->ApplyTorque(torque, true);
}

// Only stores the target, so position() still gives the old place right after the call.
void Rigidbody2D::MovePosition(engine::Vec2 target) {
  *movePosition_ = target;
}

void Rigidbody2D::MoveRotation(float degrees) {
  *moveRotation_ = degrees;
}

void Rigidbody2D::WakeUp() {
  if (*body_) (*body_)->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const {
  return *body_ && (*body_)->IsAwake();
}

}  // namespace physics
