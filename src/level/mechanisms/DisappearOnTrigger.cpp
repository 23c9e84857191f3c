/*
 * Lets a platform's body fall when a wheel leaves its trigger, and plays a sound.
 */
#include "level/mechanisms/DisappearOnTrigger.h"

#include "level/base/HazardFx.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/Wheel.h"

void DisappearOnTrigger::Describe(content::TypeBuilder<DisappearOnTrigger>& t) {
  t.Field("m_Clip", &DisappearOnTrigger::m_Clip)
      .Field("rb", &DisappearOnTrigger::rb, content::Required)
      .Field("isDroped", &DisappearOnTrigger::isDroped);
}

void DisappearOnTrigger::OnTriggerExit2D(physics::Collider2D& other) {
  // Other colliders leaving are ignored. The first Wheel to leave is enough, even if another is
  // still inside.
  if (isDroped || !other.gameObject().GetComponent<Wheel>()) return;
  isDroped = true;
  // Acting on exit rather than entry keeps the platform in place while the wheel crosses it.
  rb->SetBodyType(physics::RigidbodyType2D::Dynamic);
  HazardFx::Play(m_Clip);
}
