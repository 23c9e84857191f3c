/*
 * Fills a component registry with the physics classes, pairing each type with the text name it is
 * looked up by.
 */
#include "platform/physics/PhysicsComponents.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CapsuleCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/FixedJoint2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/PhysicsDebugView.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"

namespace physics {

// Each name is spelled exactly like its class. Since maps, templates and screens refer to
// components by these strings, renaming a class here without keeping its string would break
// content that names it.
void RegisterPhysicsComponents(content::ComponentRegistry& r) {
  r.Add<BoxCollider2D>("BoxCollider2D");
  r.Add<CapsuleCollider2D>("CapsuleCollider2D");
  r.Add<CircleCollider2D>("CircleCollider2D");
  r.Add<EdgeCollider2D>("EdgeCollider2D");
  r.Add<FixedJoint2D>("FixedJoint2D");
  r.Add<HingeJoint2D>("HingeJoint2D");
  r.Add<PhysicsDebugView>("PhysicsDebugView");
  r.Add<PolygonCollider2D>("PolygonCollider2D");
  r.Add<Rigidbody2D>("Rigidbody2D");
  r.Add<WheelJoint2D>("WheelJoint2D");
}

}  // namespace physics
