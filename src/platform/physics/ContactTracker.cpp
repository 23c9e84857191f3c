/*
 * Counts Box2D contacts per collider pair, so that several touching fixtures still give one enter
 * and one exit. The callbacks keep pairs_ and touches_ sorted by the colliders' serials and queue
 * events as they go. Dispatch drains that queue through Deliver, then works out the stays afresh
 * from the two lists. Those lists hold raw pointers, so a collider has to pass through Forget
 * before it is freed.
 */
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

ContactTracker::ContactTracker() {
  // Room for a busy level from the start, so play never grows the lists.
  constexpr size_t kPairs = 256;
  constexpr size_t kEvents = 64;
  pairs_.reserve(kPairs);
  touches_.reserve(kPairs);
  stays_.reserve(kPairs);
  queue_.reserve(kEvents);
  delivering_.reserve(kEvents);
}

// Swaps the caller's own pointers so that `a` has the lower serial: serials 7 and 3 give key (3,
// 7) whichever fixture Box2D lists first.
ContactTracker::Key ContactTracker::KeyOf(Collider2D*& a, Collider2D*& b) {
  if (*b->serial_ < *a->serial_) std::swap(a, b);
  return {*a->serial_, *b->serial_};
}

void ContactTracker::Capture(b2Contact* contact, Collider2D* a, Collision2D& out) {
  // After KeyOf's swap `a` may sit on either fixture, so its side has to be looked up.
  bool aFirst = ColliderOf(contact->GetFixtureA()) == a;
  b2Body* self = (aFirst ? contact->GetFixtureA() : contact->GetFixtureB())->GetBody();
  b2Body* other = (aFirst ? contact->GetFixtureB() : contact->GetFixtureA())->GetBody();
  b2WorldManifold world;
  contact->GetWorldManifold(&world);
  out.contactCount = contact->GetManifold()->pointCount;
  // Box2D's normal points from fixture A to B; ours from the other side to `a`.
  b2Vec2 normal = aFirst ? -world.normal : world.normal;
  // Without manifold points, as with sensors, the velocity is measured midway between the centres
  // of mass. Otherwise `at` restarts at zero and sums to the points' average: x of 1 and 3 give
  // 0.5 + 1.5 = 2.
  b2Vec2 at = 0.5f * (self->GetWorldCenter() + other->GetWorldCenter());
  if (out.contactCount > 0) at.SetZero();
  for (int i = 0; i < out.contactCount; ++i) {
    out.points[static_cast<size_t>(i)] = {V(world.points[i]), V(normal), world.separations[i]};
    at += (1.0f / static_cast<float>(out.contactCount)) * world.points[i];
  }
  out.relativeVelocity =
      V(other->GetLinearVelocityFromWorldPoint(at) - self->GetLinearVelocityFromWorldPoint(at));
}

// Gives the first pair not below `key`, which may be another pair or the end, so callers compare
// the key. It is also where a new pair belongs.
std::vector<ContactTracker::Pair>::iterator ContactTracker::FindPair(Key key) {
  return std::lower_bound(pairs_.begin(), pairs_.end(), key,
                          [](const Pair& p, const Key& k) { return p.key < k; });
}

b2Contact* ContactTracker::FirstTouch(Key key) const {
  auto it = std::lower_bound(touches_.begin(), touches_.end(), key,
                             [](const Touch& t, const Key& k) { return t.key < k; });
  return it != touches_.end() && it->key == key ? it->contact : nullptr;
}

void ContactTracker::BeginContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  Key key = KeyOf(a, b);
  bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  // upper_bound places the contact after its equals, which keeps the order of beginning that
  // FirstTouch relies on.
  auto touch = std::upper_bound(touches_.begin(), touches_.end(), key,
                                [](const Key& k, const Touch& t) { return k < t.key; });
  touches_.insert(touch, {key, contact});
  auto it = FindPair(key);
  // A further fixture contact of a known pair only raises the count; no second enter is queued.
  if (it != pairs_.end() && it->key == key) {
    ++it->touches;
    return;
  }
  pairs_.insert(it, Pair{key, a, b, trigger, true, 1});
  Event e{Kind::Enter, trigger, a, b, {}};
  // Read now, because the contact may have changed or ended by the time Dispatch runs.
  Capture(contact, a, e.seenByA);
  queue_.push_back(e);
}

void ContactTracker::EndContact(b2Contact* contact) {
  Collider2D* a = ColliderOf(contact->GetFixtureA());
  Collider2D* b = ColliderOf(contact->GetFixtureB());
  Key key = KeyOf(a, b);
  auto it = FindPair(key);
  // Forget may have dropped the pair before Box2D reports its end.
  if (it == pairs_.end() || it->key != key) return;
  auto touch = std::lower_bound(touches_.begin(), touches_.end(), key,
                                [](const Touch& t, const Key& k) { return t.key < k; });
  while (touch != touches_.end() && touch->key == key && touch->contact != contact) ++touch;
  if (touch != touches_.end() && touch->key == key) touches_.erase(touch);
  // With two contacts, the first end leaves 1 and stops here; the second reaches 0 and queues the
  // exit.
  if (--it->touches > 0) return;
  queue_.push_back({Kind::Exit, it->trigger, a, b, {}});
  pairs_.erase(it);
}

// `b` sees the same points and separations, with the velocity and normals negated.
void ContactTracker::Deliver(const Event& e) {
  Collision2D seenByB = e.seenByA;
  seenByB.relativeVelocity = -e.seenByA.relativeVelocity;
  for (int i = 0; i < seenByB.contactCount; ++i)
    seenByB.points[static_cast<size_t>(i)].normal =
        -e.seenByA.points[static_cast<size_t>(i)].normal;
  // The cast needs both Kind enums to list their values in the same order.
  auto kind = static_cast<ContactDelivery::Kind>(e.kind);
  ContactDelivery::Send(kind, e.trigger, *e.a, *e.b, e.seenByA);
  ContactDelivery::Send(kind, e.trigger, *e.b, *e.a, seenByB);
}

void ContactTracker::Dispatch() {
  delivering_.clear();
  // Events that handlers cause go into queue_ and wait for the next call, so this loop's list does
  // not grow under it.
  delivering_.swap(queue_);
  for (const Event& e : delivering_) Deliver(e);
  stays_.clear();
  for (Pair& pair : pairs_) {
    if (!pair.fresh) stays_.push_back(pair.key);
    pair.fresh = false;
  }
  // By key: a handler may end pairs (a collider going away) as we go.
  for (const Key& key : stays_) {
    auto it = FindPair(key);
    if (it == pairs_.end() || it->key != key) continue;
    // Most touching pairs have no one listening: no points worth working out.
    if (!ContactDelivery::HearsStay(it->trigger, *it->a) &&
        !ContactDelivery::HearsStay(it->trigger, *it->b))
      continue;
    // Copied out of the pair, since handlers may change pairs_ and invalidate `it`.
    Event e{Kind::Stay, it->trigger, it->a, it->b, {}};
    Capture(FirstTouch(key), e.a, e.seenByA);
    Deliver(e);
  }
}

// Clears the lists before delivering, so handlers run with the collider's pairs already gone. Its
// queued enters are dropped; only queued exits go out.
void ContactTracker::Forget(Collider2D& c) {
  std::vector<Event> mine;
  std::erase_if(queue_, [&](const Event& e) {
    bool involved = e.a == &c || e.b == &c;
    if (involved) mine.push_back(e);
    return involved;
  });
  auto mineKey = [s = *c.serial_](const Key& k) { return k.first == s || k.second == s; };
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &c || p.b == &c; });
  std::erase_if(touches_, [&](const Touch& t) { return mineKey(t.key); });
  for (const Event& e : mine)
    if (e.kind == Kind::Exit) Deliver(e);
}

}  // namespace physics
