/*
 * Releases a hanging body and settles it on landing. Drop only schedules delayed calls; the later
 * switch to a dynamic body starts the fall, and the first contact with an object carrying Ground
 * runs DropAction, which ends it. Once isShaked is set, further collisions are ignored.
 */
#include "level/hazards/DropObject.h"

#include "core/Ground.h"
#include "level/base/HazardFx.h"
#include "level/base/WarningSign.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/tween/Tweens.h"

void DropObject::Describe(content::TypeBuilder<DropObject>& t) {
  t.Field("rb", &DropObject::rb, content::Required)
      .Field("clip", &DropObject::clip)
      .Field("WarningSign", &DropObject::warningSign)
      .Field("DelayTime", &DropObject::DelayTime)
      .Field("TimeShowWarningSign", &DropObject::TimeShowWarningSign)
      .Field("isShaked", &DropObject::isShaked)
      .Operation("Drop", &DropObject::Drop);
}

// With DelayTime 5 and TimeShowWarningSign 3, the sign comes on at 2 seconds and the fall starts
// at 5. With 1 and 3 no sign is scheduled.
void DropObject::Drop() {
  // Both waits run on the real clock and end with the object.
  if (DelayTime > TimeShowWarningSign)
    tween::DelayedCall(*this, DelayTime - TimeShowWarningSign, [this] { ShowWarning(true); });
  tween::DelayedCall(*this, DelayTime,
                     [this] { rb->SetBodyType(physics::RigidbodyType2D::Dynamic); });
}

void DropObject::ShowWarning(bool on) {
  if (warningSign) warningSign->gameObject().SetActive(on);
}

void DropObject::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (isShaked || !collision.gameObject().GetComponent<Ground>()) return;
  DropAction();
  ShowWarning(false);
}

// An override has to set isShaked as well, or each new ground contact would run the landing again.
void DropObject::DropAction() {
  rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
  if (HazardFx::CameraDistance(transform().position()) < kShakeDistance) HazardFx::ShakeCamera();
  isShaked = true;
  rb->SetUseAutoMass(false);
  rb->SetMass(0.0f);
  HazardFx::Play(clip);
}
