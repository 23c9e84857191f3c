#pragma once

#include <random>
#include <vector>

#include "platform/content/Registered.h"
#include "platform/render/Color.h"

namespace audio {
class AudioClip;
}
namespace physics {
class BoxCollider2D;
}
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render

/// A bomb with a blinking lamp. The first touch by the rider blows it up: the
/// toucher is thrown upward, and the bomb vanishes a little later. The blast
/// kills nothing itself; the throw and what follows do.
class Bom : public content::Registered<Bom> {
 public:
  static void Describe(content::TypeBuilder<Bom>& t);

  render::SpriteRenderer* Light = nullptr;
  render::Color cOn;
  render::Color cOff;
  /// Seconds per lamp phase, plus up to 0.2 s of jitter.
  float blinkInterval = 0.5f;
  bool isBlinking = true;
  /// Upward impulse given to whatever set the bomb off.
  float explosionForce = 20.0f;
  /// Pictures hidden by the blast.
  std::vector<render::SpriteRenderer*> sprite;
  physics::BoxCollider2D* box = nullptr;
  render::ParticleSystem* par = nullptr;
  const audio::AudioClip* Sfx_Explose = nullptr;
  /// The fuse's sizzle, with each blink of a bomb near the camera.
  const audio::AudioClip* Sfx_Fuse = nullptr;
  bool isExplosded = false;

  void Start() override;
  void OnCollisionEnter2D(const physics::Collision2D& collision) override;
  void OnTriggerEnter2D(physics::Collider2D& other) override;

 private:
  enum class Path { Collision, Trigger };
  engine::Routine Blink();
  float Jitter();
  /// Blows up on `toucher` when it is the rider; ends the bomb after the wait.
  engine::Routine Detonate(engine::GameObject& toucher, Path path);
  void Blast(engine::GameObject& toucher);

  std::minstd_rand random_;
};
