/*
 * Hands contact events to the components on the receiving side. Send completes the record from the
 * receiver's view, ForSide picks the one or two objects concerned, and SendToObject calls the
 * components that Hears lets through. HearsStay applies the same tests without calling a handler,
 * so a change to who listens must go into the shared helpers to keep both in agreement.
 */
#include "platform/physics/ContactDelivery.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics {
namespace {
bool Receives(const engine::GameObject& object) {
  return !object.IsDestroyPending() && object.activeInHierarchy();
}

// The objects that hear of `self`'s contacts: its own, then its body's if another.
// The body is looked up before the first handler runs, which may move things.
template <class F>
void ForSide(const Collider2D& self, F&& each) {
  Rigidbody2D* rb = self.attachedRigidbody();
  each(self.gameObject());
  // A collider on the same object as its body is told once, not twice.
  if (rb && &rb->gameObject() != &self.gameObject()) each(rb->gameObject());
}
}  // namespace

bool ContactDelivery::Hears(Kind kind, bool trigger, const engine::Component& c) {
  if (!c.isActiveAndEnabled()) return false;
  if (kind != Kind::Stay) return true;
  // A set bit silences stay events of that kind only; enter and exit have already passed above.
  return !(c.quiet_ & (trigger ? engine::Component::kQuietTriggerStay
                               : engine::Component::kQuietCollisionStay));
}

bool ContactDelivery::Hears(bool trigger, const engine::GameObject& object) {
  const auto& all = object.components();
  return Receives(object) && std::any_of(all.begin(), all.end(), [&](const auto& c) {
           return Hears(Kind::Stay, trigger, *c);
         });
}

bool ContactDelivery::HearsStay(bool trigger, const Collider2D& self) {
  bool hears = false;
  // Once one object hears, the || skips the search of the other.
  ForSide(self, [&](const engine::GameObject& object) { hears = hears || Hears(trigger, object); });
  return hears;
}

void ContactDelivery::Call(Kind kind, bool trigger, engine::Component& c, Collider2D& other,
                           const Collision2D& collision) {
  // Trigger handlers get just the other collider; the collision record goes unused.
  if (trigger) {
    if (kind == Kind::Enter) c.OnTriggerEnter2D(other);
    if (kind == Kind::Stay) c.OnTriggerStay2D(other);
    if (kind == Kind::Exit) c.OnTriggerExit2D(other);
    return;
  }
  if (kind == Kind::Enter) c.OnCollisionEnter2D(collision);
  if (kind == Kind::Stay) c.OnCollisionStay2D(collision);
  if (kind == Kind::Exit) c.OnCollisionExit2D(collision);
}

void ContactDelivery::SendToObject(Kind kind, bool trigger, engine::GameObject& object,
                                   Collider2D& other, const Collision2D& collision) {
  // Tested as each object's turn comes, since a handler on the first may have switched off the
  // second.
  if (!Receives(object)) return;
  // Handlers may add components; the ones added now wait for the next event.
  size_t count = object.components().size();
  // The size is read again each round because handlers may also remove components, and an index
  // survives the list growing where an iterator might not.
  for (size_t i = 0; i < count && i < object.components().size(); ++i) {
    engine::Component& c = *object.components()[i];
    if (Hears(kind, trigger, c)) Call(kind, trigger, c, other, collision);
  }
}

void ContactDelivery::Send(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                           const Collision2D& seen) {
  // The copy leaves the caller's record untouched. Velocity and points pass through as given, so
  // they must already suit self's view.
  Collision2D collision = seen;
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.attachedRigidbody();
  collision.otherRigidbody = self.attachedRigidbody();
  ForSide(self, [&](engine::GameObject& object) {
    SendToObject(kind, trigger, object, other, collision);
  });
}

}  // namespace physics
