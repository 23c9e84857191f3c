/*
 * Turns a trigger collider solid and plays the closing animation once an object carrying Movement
 * leaves it. A collider that is already solid fails the first test, so later exits do nothing.
 */
#include "level/mechanisms/LockK.h"

#include "platform/anim/Animator.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "rider/Movement.h"

void LockK::Describe(content::TypeBuilder<LockK>& t) {
  t.Field("animator", &LockK::animator, content::Required)
      .Field("collider2D", &LockK::collider2D, content::Required);
}

void LockK::OnTriggerExit2D(physics::Collider2D& other) {
  if (!collider2D->isTrigger() || !other.gameObject().GetComponent<Movement>()) return;
  animator->SetEnabled(true);
  collider2D->SetIsTrigger(false);
  animator->Play("K", -1, 0.0f);
}
