/*
 * Adds the wreck to the base drop: `DropAction` runs the inherited step first, then plays the
 * particles, swaps the car's shapes and releases the wheel. Particles and wheel are optional,
 * while the renderer is a required field and is used without a check.
 */
#include "level/hazards/CarDrop.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeCodec.h"

void CarDrop::Describe(content::TypeBuilder<CarDrop>& t) {
  t.Field("_parSmoke", &CarDrop::_parSmoke)
      .Field("_parBroken", &CarDrop::_parBroken)
      .Field("_spriteCar", &CarDrop::_spriteCar)
      .Field("_goWheel", &CarDrop::_goWheel)
      .Field("_spriteRendererCar", &CarDrop::_spriteRendererCar, content::Required);
}

void CarDrop::DropAction() {
  DropObject::DropAction();
  if (_parSmoke) _parSmoke->Play();
  if (_parBroken) _parBroken->Play();
  _spriteRendererCar->shapes = _spriteCar;
  if (!_goWheel) return;
  _goWheel->SetActive(true);
  // A force, unlike an impulse, is scaled by the step length, so the wheel's speed depends on that
  // as well as on its mass.
  if (auto* wheel = _goWheel->GetComponent<physics::Rigidbody2D>())
    wheel->AddForce({kWheelForce, kWheelForce}, physics::ForceMode2D::Force);
}
