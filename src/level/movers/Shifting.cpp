/*
 * Derives a platform's horizontal speed from the change in its local x between physics steps and,
 * while a ground sensor is in its trigger, applies that number as an impulse to the rider's `up`
 * body. The collider only proves the contact; the rider itself comes from CharacterManager.
 */
#include "level/movers/Shifting.h"

#include <algorithm>

#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterManager.h"
#include "rider/CheckIsGround.h"
#include "rider/Movement.h"

void Shifting::Describe(content::TypeBuilder<Shifting>& t) {
  t.Field("rb", &Shifting::rb)
      .Field("speed", &Shifting::speed)
      .Field("StartPost", &Shifting::StartPost)
      .Field("EndPost", &Shifting::EndPost)
      .Field("isMovingRight", &Shifting::isMovingRight)
      .Operation("SetMoveRight", &Shifting::SetMoveRight)
      .Operation("SetMoveLeft", &Shifting::SetMoveLeft);
}

void Shifting::Start() {
  if (StartPost && EndPost) {
    maxX = std::max(StartPost->position().x, EndPost->position().x);
    minX = std::min(StartPost->position().x, EndPost->position().x);
  }
  // Measured from where it stands, so a platform placed away from x = 0 does
  // not start with a leap of speed.
  olfPos = transform().localPosition().x;
}

void Shifting::FixedUpdate() {
  float x = transform().localPosition().x;
  if (x == olfPos) return;
  // A shift of 0.1 in a 0.02 s step gives a speed of 5; leftward motion gives a negative one, so
  // the push follows the platform both ways.
  speed = (x - olfPos) / engine::Time::FixedDeltaTime();
  olfPos = x;
}

void Shifting::OnTriggerStay2D(physics::Collider2D& other) {
  if (!other.gameObject().GetComponent<CheckIsGround>() || !CharacterManager::Instance) return;
  ChacracterBase* rider = CharacterManager::Instance->CZCharacter();
  if (!rider) return;
  chacracter_ = engine::ObjectRef(&rider->gameObject());
  // An impulse is divided by the body's mass: 5 adds 5 units per second to a mass of 1, but 2.5 to
  // a mass of 2.
  if (rider->movement && rider->movement->up)
    rider->movement->up->AddForce({speed, 0.0f}, physics::ForceMode2D::Impulse);
}
