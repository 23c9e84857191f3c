/*
 * Turns a body towards a target angle by the shorter way round, a clamped fraction of the gap per
 * frame; static bodies are left alone.
 */
#include "rider/Balance.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"

void Balance::Describe(content::TypeBuilder<Balance>& t) {
  t.Field("targetRotation", &Balance::targetRotation)
      .Field("rb", &Balance::rb)
      .Field("force", &Balance::force);
}

void Balance::Awake() {
  if (!rb) rb = GetComponent<physics::Rigidbody2D>();
  origin = transform().rotation();
}

void Balance::GetAngle() {
  if (rb) targetRotation = rb->rotation();
}

void Balance::Update() {
  if (!rb || rb->bodyType() == physics::RigidbodyType2D::Static) return;
  float r = rb->rotation();
  float x = targetRotation - r;
  // Wraps the gap into [0, 360): from 350 to 10, -340 becomes 20. A gap of 340 then becomes -20
  // below.
  float d = x - 360.0f * std::floor(x / 360.0f);
  if (d > 180.0f) d -= 360.0f;
  rb->MoveRotation(r + engine::Clamp(force, 0.0f, 1.0f) * d);
}
