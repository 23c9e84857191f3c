#pragma once

#include "audio/SoundManager.h"
#include "platform/content/Registered.h"
#include "platform/engine/Event.h"
#include "platform/physics/JointMotor2D.h"

namespace physics {
class Rigidbody2D;
class WheelJoint2D;
}  // namespace physics
namespace anim {
class Animator;
}
class CheckIsGround;

/// The vehicle's drive: pushes the wheel while a direction is held, with a
/// minimum rolling speed and a brake; jumps the upper body; raises its
/// gravity while it falls.
class Movement : public content::Registered<Movement> {
 public:
  static void Describe(content::TypeBuilder<Movement>& t);
  /// Once the wheel rolls the pushed way, it rolls at least this fast.
  static constexpr float kMinSpeed = 40.0f;
  /// Raised by every jump, from a key or an on-screen button (runs are recorded from it).
  static inline engine::Event<const Movement*> Jumped;

  physics::Rigidbody2D* up = nullptr;
  physics::Rigidbody2D* wheel = nullptr;
  anim::Animator* anim = nullptr;
  float speed = 2.0f;
  float jumpHeight = 2.0f;
  float gravityScale = 10.0f;
  float fallingGravityScale = 40.0f;
  bool isMoveLeft = false;
  bool isMoveRight = false;
  bool IgnoreGravity = false;
  physics::WheelJoint2D* wheelJoint = nullptr;
  CheckIsGround* checkIsGround = nullptr;
  physics::JointMotor2D motor;
  SoundManager::AudioClip Sfx_Move = nullptr;
  SoundManager::AudioClip Sfx_Jump = nullptr;

  void JumpUp();
  void MoveLeft() { isMoveLeft = true; }
  void StopMoveLeft() { isMoveLeft = false; }
  void MoveRight() { isMoveRight = true; }
  void StopMoveRight() { isMoveRight = false; }

  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void PushRight();
  void PushLeft();
  /// Pushes towards `dir` (+1 right, -1 left).
  void Push(float dir);
  void Brake();
};
