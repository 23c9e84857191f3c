/*
 * Reads the object from the other side's collider, which must be set.
 */
#include "platform/physics/Collision2D.h"

#include "platform/physics/Collider2D.h"

namespace physics {

engine::GameObject& Collision2D::gameObject() const {
  return collider->gameObject();
}

}  // namespace physics
