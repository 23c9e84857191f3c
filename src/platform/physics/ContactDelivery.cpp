#include "platform/physics/ContactDelivery.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace physics {
namespace {
void Call(ContactDelivery::Kind kind, bool trigger, engine::Component& c, Collider2D& other,
          const Collision2D& collision) {
  using Kind = ContactDelivery::Kind;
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

void SendToObject(ContactDelivery::Kind kind, bool trigger, engine::GameObject& object,
                  Collider2D& other, const Collision2D& collision) {
  if (object.IsDestroyPending() || !object.activeInHierarchy()) return;
  // Handlers may add components; the ones added now wait for the next event.
  size_t count = object.components().size();
  for (size_t i = 0; i < count && i < object.components().size(); ++i) {
    engine::Component& c = *object.components()[i];
    if (c.isActiveAndEnabled()) Call(kind, trigger, c, other, collision);
  }
}
}  // namespace

void ContactDelivery::Send(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                           const Collision2D& seen) {
  Collision2D collision = seen;
  collision.collider = &other;
  collision.otherCollider = &self;
  collision.rigidbody = other.attachedRigidbody();
  collision.otherRigidbody = self.attachedRigidbody();
  SendToObject(kind, trigger, self.gameObject(), other, collision);
  Rigidbody2D* rb = collision.otherRigidbody;
  if (rb && &rb->gameObject() != &self.gameObject())
    SendToObject(kind, trigger, rb->gameObject(), other, collision);
}

}  // namespace physics
