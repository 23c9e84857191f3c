/*
 * Launches at the first body part to enter the trigger and follows it frame by frame.
 * OnTriggerEnter2D records the start point and the target, Fire sets isMoving, and Update then
 * does the flying and detects the hit by distance rather than by collision.
 */
#include "level/hazards/Rocket.h"

#include "level/base/HazardFx.h"
#include "level/base/Homing.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "rider/CharaterDie.h"

namespace {
constexpr float kHitDistance = 0.2f;
}

void Rocket::Describe(content::TypeBuilder<Rocket>& t) {
  t.Field("SpriteRenderer", &Rocket::SpriteRenderer, content::Required)
      .Field("clip", &Rocket::clip)
      .Field("speed", &Rocket::speed)
      .Field("isShooted", &Rocket::isShooted)
      .Field("isMoving", &Rocket::isMoving)
      .Field("isDie", &Rocket::isDie)
      .Field("t", &Rocket::t);
}

void Rocket::OnTriggerEnter2D(physics::Collider2D& other) {
  if (isShooted || !RiderTouch::BodyPart(other.gameObject())) return;
  // The flight is computed from this fixed point to the part's current position, so it must be
  // saved before the first move.
  startPos = transform().position();
  isShooted = true;
  target = engine::ObjectRef(&other.gameObject());
  Fire();
}

void Rocket::Fire() {
  SpriteRenderer->SetEnabled(true);
  isMoving = true;
  HazardFx::Play(clip);
}

void Rocket::Update() {
  engine::GameObject* part = target.get();
  // If the part is destroyed in flight, the rocket stops where it is.
  if (!isMoving || !part) return;
  engine::Vec2 to = part->transform().position();
  transform().SetPosition(Homing::Advance(t, speed, engine::Time::DeltaTime(), startPos, to));
  // isDie ends only the hit test; the move above goes on, which keeps the rocket on the part.
  if (!isDie && engine::Vec2::Distance(transform().position(), to) < kHitDistance) Hit(*part);
}

void Rocket::Hit(engine::GameObject& part) {
  // Set even when the part is not mortal, so a rocket spends its one hit on an arm.
  isDie = true;
  if (CharaterDie* mortal = RiderTouch::MortalPart(part)) mortal->Die();
}
