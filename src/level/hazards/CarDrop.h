#pragma once

#include <vector>

#include "level/hazards/DropObject.h"
#include "platform/render/SpriteShape.h"

namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render

/// A car that falls like any drop and is wrecked by the landing: smoke and
/// debris, the wrecked picture, and a wheel that flies off.
class CarDrop : public content::Registered<CarDrop, DropObject> {
 public:
  static void Describe(content::TypeBuilder<CarDrop>& t);
  /// The one-step push that throws the loose wheel off.
  static constexpr float kWheelForce = 1000.0f;

  render::ParticleSystem* _parSmoke = nullptr;
  render::ParticleSystem* _parBroken = nullptr;
  /// The wrecked car's picture.
  std::vector<render::SpriteShape> _spriteCar;
  /// The loose wheel (may be empty), hidden until the landing.
  engine::GameObject* _goWheel = nullptr;
  render::SpriteRenderer* _spriteRendererCar = nullptr;

  void DropAction() override;
};
