/*
 * Turns held keys or move flags into impulses on the wheel in the physics step, and brakes the
 * wheel when neither is present. Both kinds of input end in Push, where the sign of the direction
 * picks the side. Jumps come from LateUpdate or a direct call to JumpUp, while Update separately
 * picks the upper body's gravity each frame.
 */
#include "rider/Movement.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/WheelJoint2D.h"
#include "rider/CheckIsGround.h"

void Movement::Describe(content::TypeBuilder<Movement>& t) {
  t.Field("up", &Movement::up)
      .Field("wheel", &Movement::wheel)
      .Field("speed", &Movement::speed)
      .Field("jumpHeight", &Movement::jumpHeight)
      .Field("gravityScale", &Movement::gravityScale)
      .Field("fallingGravityScale", &Movement::fallingGravityScale)
      .Field("IgnoreGravity", &Movement::IgnoreGravity)
      .Field("wheelJoint", &Movement::wheelJoint)
      .Field("checkIsGround", &Movement::checkIsGround)
      .Field("Sfx_Move", &Movement::Sfx_Move)
      .Field("Sfx_Jump", &Movement::Sfx_Jump);
}

namespace {
engine::Input& Keys() {
  return engine::Engine::Current().input();
}
}  // namespace

void Movement::Start() {
  anim = GetComponent<anim::Animator>();
  motor = physics::JointMotor2D{1000.0f, 100000.0f};
}

void Movement::FixedUpdate() {
  // This is the only null check on the wheel for Push and Brake, which use it unchecked.
  if (!wheel) return;
  const engine::Input& keys = Keys();
  float raw = keys.GetAxisRaw("Horizontal");
  if (raw != 0.0f) {
    if (keys.GetAxis("Horizontal") > 0.0f)
      PushRight();
    else
      PushLeft();
  }
  // The flags hold until their Stop call clears them. With both set, left wins, and returning here
  // skips the brake.
  if (isMoveLeft) return PushLeft();
  if (isMoveRight) return PushRight();
  if (raw == 0.0f) Brake();
}

void Movement::PushRight() {
  Push(1.0f);
}

void Movement::PushLeft() {
  Push(-1.0f);
}

void Movement::Push(float dir) {
  engine::Vec2 v = wheel->velocity();
  // Speed measured in the pushed direction: v.x = -10 with dir = -1 gives 10, which is below
  // kMinSpeed, so the velocity jumps to -40. A wheel at rest gets only the impulse.
  float along = v.x * dir;
  if (along < 0.0f)
    Brake();
  else if (along > 0.0f && along < kMinSpeed)
    wheel->SetVelocity({kMinSpeed * dir, v.y});
  float dt = engine::Time::DeltaTime();
  wheel->AddForce({speed * dt * dir, 0.0f}, physics::ForceMode2D::Impulse);
  // Rolling right is a clockwise turn, which is negative torque, hence the opposite sign to the
  // force.
  wheel->AddTorque(-speed * dt * dir, physics::ForceMode2D::Impulse);
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(Sfx_Move, true, false);
}

void Movement::Brake() {
  // The fraction of horizontal speed removed per step: speed 2 and a 0.02 s step give 0.08, so 8
  // percent. The clamp to 1 lets a long step stop the wheel but not reverse it.
  float t = engine::Clamp(2.0f * speed * engine::Time::DeltaTime(), 0.0f, 1.0f);
  engine::Vec2 v = wheel->velocity();
  wheel->SetVelocity({v.x - v.x * t, v.y});
}

void Movement::JumpUp() {
  // Raised before the ground check, so a press in mid-air is reported too.
  Jumped.Raise(this);
  if (checkIsGround && checkIsGround->Isgrounded) {
    if (up) up->AddForce({0.0f, jumpHeight}, physics::ForceMode2D::Impulse);
    if (SoundManager::Instance) SoundManager::Instance->PlaySound(Sfx_Jump, false);
  } else if (wheel) {
    // Off the ground, or with no ground check set, the same impulse drives the wheel down instead.
    wheel->AddForce({0.0f, -jumpHeight}, physics::ForceMode2D::Impulse);
  }
}

void Movement::Update() {
  if (IgnoreGravity || !up) return;
  bool grounded = checkIsGround && checkIsGround->Isgrounded;
  // A missing ground check counts as airborne here, so any downward motion then selects the
  // falling gravity.
  bool falling = up->velocity().y < 0.0f && !grounded;
  up->SetGravityScale(falling ? fallingGravityScale : gravityScale);
}

void Movement::LateUpdate() {
  if (Keys().GetKeyDown(engine::Key::Space)) JumpUp();
}
