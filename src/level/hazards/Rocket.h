#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vec2.h"

namespace audio {
class AudioClip;
}
namespace render {
class SpriteRenderer;
}

/// A rocket that fires once, at the first body part to enter its zone, flies
/// onto it and stays glued to it. Its hit kills through a head, leg or
/// stomach; an arm survives it.
class Rocket : public content::Registered<Rocket> {
 public:
  static void Describe(content::TypeBuilder<Rocket>& t);

  /// The rocket picture, shown when it fires.
  render::SpriteRenderer* SpriteRenderer = nullptr;
  const audio::AudioClip* clip = nullptr;
  /// Progress per second of the flight (100: there on the next frame).
  float speed = 100.0f;
  /// The part it flies at; empty until fired, and again if that part is destroyed.
  engine::ObjectRef target;
  bool isShooted = false;
  bool isMoving = false;
  bool isDie = false;
  engine::Vec2 startPos;
  float t = 0.0f;

  void OnTriggerEnter2D(physics::Collider2D& other) override;
  void Update() override;

 private:
  void Fire();
  void Hit(engine::GameObject& part);
};
