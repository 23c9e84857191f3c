#pragma once

namespace physics {

class Collider2D;
struct Collision2D;

/// Calls the contact hooks of the components on one side of a contact: the
/// collider's object and, when different, its rigid body's object. Only
/// active, enabled components of objects not being destroyed are called.
class ContactDelivery {
 public:
  enum class Kind { Enter, Stay, Exit };
  /// `self` receives; `other` is the collider it touches. `seen` holds the
  /// relative velocity and points from `self`'s side.
  static void Send(Kind kind, bool trigger, Collider2D& self, Collider2D& other,
                   const Collision2D& seen);
};

}  // namespace physics
