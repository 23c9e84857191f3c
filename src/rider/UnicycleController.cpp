/*
 * Drives the wheel joint's motor from the horizontal axis each frame, adds a hop on space and
 * limits the wheel's rotation. Start fills in missing references first, and Update skips whatever
 * part is still missing.
 */
#include "rider/UnicycleController.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"

void UnicycleController::Describe(content::TypeBuilder<UnicycleController>& t) {
  t.Field("rb", &UnicycleController::rb)
      .Field("wheelJoint", &UnicycleController::wheelJoint)
      .Field("wheelTransform", &UnicycleController::wheelTransform)
      .Field("motorSpeed", &UnicycleController::motorSpeed)
      .Field("jumpForce", &UnicycleController::jumpForce)
      .Field("maxRotationSpeed", &UnicycleController::maxRotationSpeed);
}

void UnicycleController::Start() {
  if (!rb) rb = GetComponent<physics::Rigidbody2D>();
  if (!wheelJoint) wheelJoint = gameObject().GetComponentInChildren<physics::WheelJoint2D>();
  // Copies the joint's own motor, so Update changes only the speed and keeps its other settings.
  if (wheelJoint) motor = wheelJoint->motor();
}

void UnicycleController::Update() {
  const engine::Input& keys = engine::Engine::Current().input();
  if (wheelJoint) {
    motor.motorSpeed = keys.GetAxis("Horizontal") * motorSpeed;
    wheelJoint->SetMotor(motor);
  }
  // A press counts only while vertical speed is below 0.01 either way; rising or falling at 2
  // ignores it.
  if (rb && keys.GetKeyDown(engine::Key::Space) && std::fabs(rb->velocity().y) < 0.01f)
    rb->AddForce({0.0f, jumpForce}, physics::ForceMode2D::Impulse);
  if (!wheelTransform) return;
  float angle = wheelTransform->localRotation();
  // Wraps the angle into 0 to 360: -30 has floor -1 and becomes 330, 725 becomes 5.
  angle -= 360.0f * std::floor(angle / 360.0f);
  wheelTransform->SetLocalRotation(std::min(angle, 360.0f - maxRotationSpeed));
}
