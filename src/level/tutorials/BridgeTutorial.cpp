/*
 * Keeps a falling body on one vertical line and freezes it on landing. While the body is not
 * dynamic, each physics step records its x; once something makes it dynamic, each step restores
 * that x. Contact with Ground makes it static again.
 */
#include "level/tutorials/BridgeTutorial.h"

#include "core/Ground.h"
#include "level/base/HazardFx.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
constexpr float kLandedMass = 0.1f;
}

void BridgeTutorial::Describe(content::TypeBuilder<BridgeTutorial>& t) {
  t.Field("rb", &BridgeTutorial::rb, content::Required);
}

void BridgeTutorial::FixedUpdate() {
  engine::Vec2 at = rb->position();
  if (rb->bodyType() != physics::RigidbodyType2D::Dynamic) {
    // At least one step must run before the fall, or the line would be x = 0.
    fallX_ = at.x;
    return;
  }
  // Back onto its line before the step; the contact then stops the rider instead.
  if (at.x != fallX_) rb->transform().SetPosition({fallX_, at.y});
  // Drops sideways speed from collisions but keeps the speed of the fall.
  rb->SetVelocity({0.0f, rb->velocity().y});
}

void BridgeTutorial::OnCollisionEnter2D(const physics::Collision2D& collision) {
  // Other contacts, such as the rider, must not stop the fall.
  if (!collision.gameObject().GetComponent<Ground>()) return;
  rb->SetMass(kLandedMass);
  rb->SetBodyType(physics::RigidbodyType2D::Static);
  if (HazardFx::CameraDistance(transform().position()) < kShakeDistance) HazardFx::ShakeCamera();
}
