#include "platform/physics/ContactTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactDelivery.h"

namespace physics {
namespace {
Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

engine::Vec2 V(b2Vec2 v) {
  return {v.x, v.y};
}
}  // namespace

ContactTracker::Key ContactTracker::KeyOf(Collider2D*& a, Collider2D*& b) {
  if (*b->serial_ < *a->serial_) std::swap(a, b);
  return {*a->serial_, *b->serial_};
}

void ContactTracker::Capture(b2Contact* contact, Collider2D* a, Collision2D& out) {
  bool aFirst = ColliderOf(contact->GetFixtureA()) == a;
  b2Body* self = (aFirst ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
  b2Body* other = (aFirst ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  out.contactCount = contact->GetManifold()->pointCount;
  // Box2D's normal points from fixture A to B; ours from the other side to `a`.
  b2Vec2 normal = aFirst ? -world.normal : world.normal;
  b2Vec2 at = 0.5f * (self->GetWorldCenter() + other->GetWorldCenter());
  if (out.contactCount > 0) at.SetZero();
  for (int i = 0; i < out.contactCount; ++i) {
    out.points[static_cast<size_t>(i)] = {V(world.points[i]), V(normal), world.separations[i]};
    at += (1.0f / static_cast<float>(out.contactCount)) * world.points[i];
  }
  out.relativeVelocity =
      V(other->GetLinearVelocityFromWorldPoint(at) - self->GetLinearVelocityFromWorldPoint(at));
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  Key key = KeyOf(a, b);
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  auto [it, added] = pairs_.try_emplace(key, Pair{a, b, trigger, true, {}});
  it->second.contacts.push_back(contact);
  if (!added) return;
  Event e{Kind::Enter, trigger, a, b, {}};
  Capture(contact, a, e.seenByA);
  queue_.push_back(e);
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  auto it = pairs_.find(KeyOf(a, b));
  if (it == pairs_.end()) return;
  std::erase(it->second.contacts, contact);
  if (!it->second.contacts.empty()) return;
  queue_.push_back({Kind::Exit, it->second.trigger, a, b, {}});
  pairs_.erase(it);
}

void ContactTracker::Deliver(const Event& e) {
  Collision2D seenByB = e.seenByA;
  seenByB.relativeVelocity = -e.seenByA.relativeVelocity;
  for (int i = 0; i < seenByB.contactCount; ++i)
    seenByB.points[static_cast<size_t>(i)].normal =
        -e.seenByA.points[static_cast<size_t>(i)].normal;
  auto kind = static_cast<ContactDelivery::Kind>(e.kind);
  ContactDelivery::Send(kind, e.trigger, *e.a, *e.b, e.seenByA);
  ContactDelivery::Send(kind, e.trigger, *e.b, *e.a, seenByB);
}

void ContactTracker::Dispatch() {
  delivering_.clear();
  delivering_.swap(queue_);
  for (const Event& e : delivering_) Deliver(e);
  stays_.clear();
  for (auto& [key, pair] : pairs_) {
    if (!pair.fresh) stays_.push_back(key);
    pair.fresh = false;
  }
  for (const Key& key : stays_) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Event e{Kind::Stay, it->second.trigger, it->second.a, it->second.b, {}};
    Capture(it->second.contacts.front(), e.a, e.seenByA);
    Deliver(e);
  }
}

void ContactTracker::Forget(Collider2D& c) {
  std::vector<Event> mine;
  std::erase_if(queue_, [&](const Event& e) {
    bool involved = e.a == &c || e.b == &c;
    if (involved) mine.push_back(e);
    return involved;
  });
  std::erase_if(pairs_, [&](const auto& kv) { return kv.second.a == &c || kv.second.b == &c; });
  for (const Event& e : mine)
    if (e.kind == Kind::Exit) Deliver(e);
}

}  // namespace physics
