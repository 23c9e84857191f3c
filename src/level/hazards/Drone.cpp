/*
 * Moves the drone on each physics step, either patrolling between two points or, once armed,
 * homing on the rider's head. A touch leads to `Arm`, which records the start and the target and
 * schedules `Explode`. The handle of that pending call, `tExplodes`, also marks the drone as
 * armed, so further touches are ignored. A static bomb skips the patrol but still homes.
 */
#include "level/hazards/Drone.h"

#include "level/base/HazardFx.h"
#include "level/base/Homing.h"
#include "level/base/PingPong.h"
#include "level/base/RiderTouch.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "rider/ChacracterBase.h"
#include "rider/CharacterHead.h"
#include "rider/CharacterManager.h"

namespace {
constexpr float kFuseSeconds = 2.0f;
}

void Drone::Describe(content::TypeBuilder<Drone>& t) {
  t.Field("F", &Drone::F)
      .Field("speed", &Drone::speed)
      .Field("IsStaticBomb", &Drone::IsStaticBomb)
      .Field("StartPost", &Drone::StartPost)
      .Field("EndPost", &Drone::EndPost)
      .Field("SpeedLerp", &Drone::SpeedLerp)
      .Field("isMove2End", &Drone::isMove2End)
      .Field("tLerp", &Drone::tLerp)
      .Field("sfxMoveTarget", &Drone::sfxMoveTarget)
      .Field("sfxExplode", &Drone::sfxExplode)
      .Field("par", &Drone::par, content::Required)
      .Field("spriteRenderer", &Drone::spriteRenderer, content::Required)
      .Field("rb", &Drone::rb, content::Required);
}

void Drone::OnTriggerEnter2D(physics::Collider2D& other) {
  const engine::GameObject& o = other.gameObject();
  if (tExplodes || !(RiderTouch::Head(o) || RiderTouch::BodyPart(o))) return;
  Arm();
}

void Drone::Arm() {
  // Whatever part touched, the drone goes for the current rider's head.
  ChacracterBase* rider =
      CharacterManager::Instance ? CharacterManager::Instance->CZCharacter() : nullptr;
  // Leaves `tExplodes` unset, so a later touch can try again.
  if (!rider || !rider->characterHead) return;
  startPos = transform().position();
  Target = engine::ObjectRef(&rider->characterHead->gameObject());
  IsMove2Tager = true;
  HazardFx::Play(sfxMoveTarget);
  tExplodes = tween::DelayedCall(*this, kFuseSeconds, [this] { Explode(); });
}

void Drone::FixedUpdate() {
  // Its body carries it within the step, so it reaches the pose as the step
  // ends and a touch there is found as the next step begins.
  float dt = engine::Time::DeltaTime();
  if (IsMove2Tager) {
    // The flight takes 1/`speed` seconds whatever the distance: at 0.5 the drone arrives just as
    // the two-second fuse ends, at normal time scale. If the head is gone, no further move is
    // requested.
    if (engine::GameObject* head = Target.get())
      rb->MovePosition(Homing::Advance(t, speed, dt, startPos, head->transform().position()));
  } else if (!IsStaticBomb) {
    float p = PingPong::Advance(tLerp, isMove2End, SpeedLerp, dt);
    engine::Vec2 local = engine::Vec2::Lerp(StartPost, EndPost, p);
    engine::Transform* up = transform().parent();
    // The patrol points are in the parent's space while the body moves in world space, so the
    // point is converted each step and the patrol follows a moving parent.
    rb->MovePosition(up ? up->TransformPoint(local) : local);
  }
}

void Drone::Explode() {
  // The rider may be replaced while the fuse runs; if the old head no longer exists, there is no
  // blast.
  engine::GameObject* head = Target.get();
  if (!head) return;
  // `F` is divided by 100 for the impulse, so 500 pushes the head by 5 on each axis, up and to the
  // right.
  if (auto* body = head->GetComponent<physics::Rigidbody2D>())
    body->AddForce({F / 100.0f, F / 100.0f}, physics::ForceMode2D::Impulse);
  HazardFx::Flash(*par);
  HazardFx::Play(sfxExplode);
  spriteRenderer->SetEnabled(false);
  // `Arm` took the target from a `CharacterHead`, so the component is expected on this object and
  // is not checked.
  head->GetComponent<CharacterHead>()->DieByDrone();
  HazardFx::Vibrate();
}

void Drone::OnDestroy() {
  // The pending call captures `this`. Passing `false` ends it without completing it, so removing
  // the drone does not set off the explosion.
  if (tExplodes) tExplodes->Kill(false);
}
