#pragma once

#include "platform/content/Registered.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vec2.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/ParticleBurst.h"

namespace render {

/// A burst of round particles in the world (blood, sparks, smoke): `Play`
/// throws `count` of them from the object's position in a fan around
/// `angle`; they fall with `gravity`, shrink from `startSize` to `endSize`
/// and fade from `startColor` to `endColor` over `lifetime` scaled seconds.
class ParticleSystem : public content::Registered<ParticleSystem>, public Drawable {
 public:
  static void Describe(content::TypeBuilder<ParticleSystem>& t);

  int count = 20;
  float lifetime = 0.6f;
  float minSpeed = 2.0f;
  float maxSpeed = 6.0f;
  /// Centre of the fan, degrees anticlockwise from +x.
  float angle = 90.0f;
  /// Full width of the fan in degrees (360: every way).
  float spread = 360.0f;
  engine::Vec2 gravity{0.0f, -9.81f};
  float startSize = 0.3f;
  float endSize = 0.05f;
  Color startColor;
  Color endColor{255, 255, 255, 0};
  int sortingOrder = 50;
  /// Burst when the object is first enabled.
  bool playOnAwake = false;

  /// Adds a burst at the object's current position.
  void Play();
  /// Removes every live particle.
  void Stop();
  /// True while particles are alive.
  bool isPlaying() const { return !burst_.pieces().empty(); }
  size_t particleCount() const { return burst_.pieces().size(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(Renderer& r) override;
  int DrawOrder() const override { return static_cast<int>(DrawLayer::World) + sortingOrder; }

 private:
  ParticleBurst burst_;
};

}  // namespace render
