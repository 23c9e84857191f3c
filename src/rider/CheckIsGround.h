#pragma once

#include "audio/SoundManager.h"
#include "platform/content/Registered.h"

namespace physics {
class Rigidbody2D;
class Collider2D;
}  // namespace physics
namespace engine {
class GameObject;
}

/// The vehicle's ground sensor: a trigger under it that tells whether it
/// stands on something marked as ground.
class CheckIsGround : public content::Registered<CheckIsGround> {
 public:
  static void Describe(content::TypeBuilder<CheckIsGround>& t);

  bool Isgrounded = false;
  physics::Rigidbody2D* rbRotate = nullptr;
  physics::Rigidbody2D* rbWheel = nullptr;
  /// The landing sound, played when the wheel comes down on ground from the air.
  SoundManager::AudioClip sfx_jump = nullptr;
  /// Dust, active while grounded.
  engine::GameObject* particle = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void OnTriggerStay2D(physics::Collider2D& other) override;
  void OnTriggerExit2D(physics::Collider2D& other) override;
};
