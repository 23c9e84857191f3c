#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec2.h"
#include "platform/tween/Tween.h"

namespace audio {
class AudioClip;
}
namespace physics {
class Rigidbody2D;
}
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render

/// A drone that patrols (unless it is a static bomb) until any part of the
/// rider touches it; then it homes in on the rider's head and, 2 real seconds
/// after the touch, blows the head off.
class Drone : public content::Registered<Drone> {
 public:
  static void Describe(content::TypeBuilder<Drone>& t);

  /// Explosion strength; the head gets (F/100, F/100).
  float F = 1000.0f;
  /// The head it flies at, once armed; empty again if the head is destroyed.
  engine::ObjectRef Target;
  /// Progress per second of the homing flight.
  float speed = 1.0f;
  bool IsMove2Tager = false;
  float t = 0.0f;
  engine::Vec2 startPos;
  /// The pending explosion, empty until armed.
  tween::TweenPtr tExplodes;
  /// A drone that does not patrol.
  bool IsStaticBomb = false;
  engine::Vec2 StartPost;
  engine::Vec2 EndPost;
  float SpeedLerp = 1.0f;
  bool isMove2End = true;
  float tLerp = 0.0f;
  const audio::AudioClip* sfxMoveTarget = nullptr;
  /// The blast at the head.
  const audio::AudioClip* sfxExplode = nullptr;
  render::ParticleSystem* par = nullptr;
  render::SpriteRenderer* spriteRenderer = nullptr;
  /// Its kinematic body, which carries it.
  physics::Rigidbody2D* rb = nullptr;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void Arm();
  void Explode();
};
