#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"

namespace engine {
class Transform;
}
namespace physics {
class Rigidbody2D;
}

/// A moving platform that carries the rider: its motion is authored (an
/// animation); every physics step it measures its own horizontal speed and
/// pushes the rider whose ground sensor is on it by that much.
class Shifting : public content::Registered<Shifting> {
 public:
  static void Describe(content::TypeBuilder<Shifting>& t);

  physics::Rigidbody2D* rb = nullptr;
  /// The platform's horizontal speed, kept while it stands.
  float speed = 5.0f;
  engine::Transform* StartPost = nullptr;
  engine::Transform* EndPost = nullptr;
  float maxX = 0.0f;
  float minX = 0.0f;
  bool isMovingRight = true;
  /// The local x of the last physics step.
  float olfPos = 0.0f;

  void SetMoveRight() { isMovingRight = true; }
  void SetMoveLeft() { isMovingRight = false; }
  /// The rider last carried (empty once it is gone).
  engine::GameObject* chacracter() const { return chacracter_.get(); }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay2D(physics::Collider2D& other) override;

 private:
  engine::ObjectRef chacracter_;
};
