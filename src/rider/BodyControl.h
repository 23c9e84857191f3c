#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Routine.h"

namespace physics {
class Rigidbody2D;
}

/// Keyboard push on a body: up on space, sideways with the arrows.
class BodyControl : public content::Registered<BodyControl> {
 public:
  static void Describe(content::TypeBuilder<BodyControl>& t);

  physics::Rigidbody2D* body = nullptr;
  float jumpHeight = 2.0f;
  float legWait = 0.5f;
  float speed = 2.0f;
  bool isGrounded = false;

  void Update() override;

 private:
  engine::Routine PushRoutine(float dir);
};
