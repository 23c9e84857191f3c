/*
 * Stocks a quiver at the start, then counts down in `Update` while the zone's triggers hold
 * `isFiring`. `Shoot` takes a stocked arrow, places it at the launch point and sets it going. A
 * direct call to `Shoot` draws on the same quiver without lowering `MaxShootCount`, so later
 * counted shots may have to make their arrows on the spot.
 */
#include "level/hazards/CrossBow.h"

#include "level/base/HazardFx.h"
#include "level/base/RiderTouch.h"
#include "level/hazards/Arrow.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ReusedList.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

void CrossBow::Describe(content::TypeBuilder<CrossBow>& t) {
  t.Field("arrow", &CrossBow::arrow, content::Required)
      .Field("launchPoint", &CrossBow::launchPoint, content::Required)
      .Field("isFiring", &CrossBow::isFiring)
      .Field("TimeDelayShoot", &CrossBow::TimeDelayShoot)
      .Range(0, 3600)
      .Field("MaxShootCount", &CrossBow::MaxShootCount)
      .Range(0, 1000)
      .Field("TimeReset", &CrossBow::TimeReset)
      .Range(0, 3600)
      .Field("sfxShoot", &CrossBow::sfxShoot)
      .Operation("Shoot", &CrossBow::Shoot);
}

void CrossBow::Start() {
  for (int i = 0; i < MaxShootCount; ++i) {
    engine::GameObject* made = MakeArrow();
    engine::ReusedList<physics::Collider2D*> colliders;
    // `true` includes inactive objects, which the copies usually are.
    made->GetComponentsInChildren(*colliders, true);
    for (physics::Collider2D* c : *colliders) c->Prepare();
    quiver_->emplace_back(made);
  }
}

void CrossBow::OnTriggerEnter2D(physics::Collider2D& other) {
  if (RiderTouch::BodyPart(other.gameObject())) isFiring = true;
}

void CrossBow::OnTriggerExit2D(physics::Collider2D& other) {
  // Parts are not counted: the first one out stops the firing.
  if (RiderTouch::BodyPart(other.gameObject())) isFiring = false;
}

void CrossBow::Update() {
  if (!isFiring) return;
  TimeDelayShoot -= engine::Time::DeltaTime();
  if (TimeDelayShoot >= 0) return;
  // Reset before the count is tested, so an empty crossbow just keeps counting. With the defaults,
  // six shots fall at about 0.5, 2.5, 4.5, 6.5, 8.5 and 10.5 s of time spent firing.
  TimeDelayShoot = static_cast<float>(TimeReset);
  if (MaxShootCount <= 0) return;
  Shoot();
  --MaxShootCount;
}

engine::GameObject* CrossBow::MakeArrow() {
  const engine::GameObject& original = arrow->gameObject();
  // Sharing the original's parent makes the local scale copied in `Shoot` give the same size.
  return gameObject().engine()->Instantiate(original, original.transform().parent());
}

void CrossBow::Shoot() {
  engine::GameObject* shot = nullptr;
  // A stocked arrow may have been destroyed meanwhile and read as null; such entries are dropped
  // until a live one turns up.
  while (!shot && !quiver_->empty()) {
    shot = quiver_->front().get();
    quiver_->erase(quiver_->begin());
  }
  if (!shot) shot = MakeArrow();
  const engine::GameObject& original = arrow->gameObject();
  engine::Transform& t = shot->transform();
  t.SetPosition(launchPoint->position());
  t.SetRotation(launchPoint->rotation());
  t.SetLocalScale(original.transform().localScale());
  shot->SetActive(true);
  shot->GetComponent<Arrow>()->SetDir();
  HazardFx::Play(sfxShoot);
}
