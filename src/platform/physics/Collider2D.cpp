/*
 * Turns a collider's settings into Box2D fixtures while it is enabled, either on the body of a
 * rigid body found up the hierarchy or on a static body of its own. Creation finds the owner,
 * expresses the collider in that body's frame, takes the shapes for that frame from a cache and
 * attaches one fixture per shape. Teardown reads the recorded owner and own body to undo exactly
 * that. Trigger and offset changes rebuild the fixtures, while density, friction and bounciness
 * are set on the live ones.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_shape.h>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/ShapeFrame.h"

namespace physics {

void Collider2D::Describe(content::TypeBuilder<Collider2D>& t) {
  t.Field("isTrigger", &Collider2D::isTrigger_)
      .Field("offset", &Collider2D::offset_)
      .Field("density", &Collider2D::density_)
      .Range(0, 1e6)
      .Field("friction", &Collider2D::friction_)
      .Range(0, 100)
      .Field("bounciness", &Collider2D::bounciness_)
      .Range(0, 10);
}

void Collider2D::OnEnable() {
  CreateFixtures();
}

void Collider2D::OnDisable() {
  DestroyFixtures();
}

void Collider2D::OnDestroy() {
  if (*world_) (*world_)->Forget(*this);
}

// Walks from the collider's own object to the root and skips a rigid body that has no Box2D body
// at the moment, so a farther one can become the owner.
Rigidbody2D* Collider2D::FindBodyOwner() const {
  for (const engine::GameObject* o = &gameObject(); o; o = o->parentObject())
    if (Rigidbody2D* rb = o->GetComponent<Rigidbody2D>(); rb && rb->body()) return rb;
  return nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (*owner_) return *owner_;
  // Asked for every contact event: look up the hierarchy only after it changed.
  ParentBody& cached = *parentBody_;
  uint64_t now = engine::GameObject::HierarchyStamp();
  if (cached.stamp != now) cached = {now, gameObject().GetComponentInParent<Rigidbody2D>()};
  return cached.body;
}

ShapeFrame Collider2D::FrameOn(const Rigidbody2D* rb) const {
  const engine::Transform& t = transform();
  if (!rb) return ShapeFrame({}, 0.0f, t.lossyScale(), offset_);
  const engine::Transform& bt = rb->transform();
  // Turns the world offset back by the body's rotation: with the body at (2, 0) turned 90 degrees
  // and the collider at (2, 3), the difference (0, 3) becomes (3, 0).
  return ShapeFrame((t.position() - bt.position()).Rotated(-bt.rotation()),
                    t.rotation() - bt.rotation(), t.lossyScale(), offset_);
}

const std::vector<std::unique_ptr<b2Shape>>& Collider2D::ShapesFor(const ShapeFrame& frame) {
  Built& built = *built_;
  if (built.frame != frame) {
    built.shapes.clear();
    BuildShapes(frame, built.shapes);
    built.frame = frame;
  }
  return built.shapes;
}

void Collider2D::Prepare() {
  fixtures_->reserve(ShapesFor(FrameOn(gameObject().GetComponentInParent<Rigidbody2D>())).size());
}

void Collider2D::CreateFixtures() {
  // The own body is checked too, because a shape list may be empty and leave a static body without
  // fixtures.
  if (!fixtures_->empty() || *ownBody_) return;
  PhysicsWorld& world = PhysicsWorld::Of(gameObject());
  *world_ = &world;
  world.SerialOf(*this);
  Rigidbody2D* rb = FindBodyOwner();
  b2Body* body = nullptr;
  if (rb) {
    body = rb->body();
  } else {
    const engine::Transform& t = transform();
    b2BodyDef def;
    engine::Vec2 p = t.position();
    def.position.Set(p.x, p.y);
    def.angle = t.rotation() * engine::kDegToRad;
    body = *ownBody_ = world.box2d().CreateBody(&def);
    // Must come before the Add below, which copies this stamp to tell later whether the transform
    // moved.
    synced_->Take(t);
    world.sync_.Add(*this);
  }
  for (const auto& shape : ShapesFor(FrameOn(rb))) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixtures_->push_back(body->CreateFixture(&def));
  }
  *owner_ = rb;
  if (rb) rb->ApplyMass();
}

void Collider2D::DestroyFixtures() {
  if (Rigidbody2D* rb = *owner_) {
    if (b2Body* body = rb->body()) {
      // Reached only while the owner still has its body; Box2D destroys fixtures along with their
      // body, so otherwise the pointers are just dropped.
      for (b2Fixture* f : *fixtures_) body->DestroyFixture(f);
      rb->ApplyMass();
    }
  } else if (*ownBody_) {
    (*world_)->sync_.Remove(*this);
    (*world_)->box2d().DestroyBody(*ownBody_);
  }
  fixtures_->clear();
  *ownBody_ = nullptr;
  *owner_ = nullptr;
}

void Collider2D::Refresh() {
  // The frame doesn't cover shape settings such as a size, so it is cleared to force new shapes
  // even when the collider hasn't moved.
  built_->frame.reset();
  if (fixtures_->empty() && !*ownBody_) return;
  DestroyFixtures();
  CreateFixtures();
}

void Collider2D::SetIsTrigger(bool on) {
  isTrigger_ = on;
  Refresh();
}

void Collider2D::SetOffset(engine::Vec2 offset) {
  offset_ = offset;
  Refresh();
}

void Collider2D::SetDensity(float density) {
  density_ = density;
  for (b2Fixture* f : *fixtures_) f->SetDensity(density);
  // Box2D doesn't recompute a body's mass when a fixture's density changes.
  if (Rigidbody2D* rb = *owner_) rb->ApplyMass();
}

void Collider2D::SetFriction(float friction) {
  friction_ = friction;
  for (b2Fixture* f : *fixtures_) f->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
  bounciness_ = bounciness;
  for (b2Fixture* f : *fixtures_) f->SetRestitution(bounciness);
}

bool Collider2D::OverlapPoint(engine::Vec2 p) const {
  for (b2Fixture* f : *fixtures_)
    if (f->TestPoint({p.x, p.y})) return true;
  return false;
}

}  // namespace physics
