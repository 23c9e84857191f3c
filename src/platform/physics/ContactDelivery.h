#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace physics {

class Collider2D;
struct Collision2D;

/// Calls the contact hooks of the components on one side of a contact: the
/// collider's object and, when different, its rigid body's object. Only
/// active, enabled components of objects not being destroyed are called, and
/// for stays only those that handle them.
class ContactDelivery {
 public:
  enum class Kind { Enter, Stay, Exit };
  /// `self` receives; `other` is the collider it touches. `seen` holds the
  /// relative velocity and points from `self`'s side.
  static void Send(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                   const Collision2D& seen);
  /// Whether a stay sent to `self` now would reach any component.
  static bool HearsStay(bool trigger, const Collider2D& self);

 private:
  static bool Hears(Kind kind, bool trigger, const engine::Component& c);
  static bool Hears(bool trigger, const engine::GameObject& object);
  static void Call(Kind kind, bool trigger, engine::Component& c, Collider2D& other,
                   const Collision2D& collision);
  static void SendToObject(Kind kind, bool trigger, engine::GameObject& object, Collider2D& other,
                           const Collision2D& collision);
};

}  // namespace physics
