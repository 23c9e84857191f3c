/*
 * The first collider to enter disables the trigger, plays the clip and schedules Spring two
 * seconds later, which starts the trap's animation and deactivates the switch object.
 */
#include "level/mechanisms/TrapSwitch.h"

#include "level/base/HazardFx.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"

void TrapSwitch::Describe(content::TypeBuilder<TrapSwitch>& t) {
  t.Field("animator", &TrapSwitch::animator)
      .Field("box", &TrapSwitch::box, content::Required)
      .Field("clip", &TrapSwitch::clip);
}

void TrapSwitch::OnTriggerEnter2D(physics::Collider2D&) {
  // Several parts can enter in the same step; the first one springs it.
  if (!box->enabled()) return;
  // The collider's enabled state doubles as the sprung flag, so no separate field records it.
  box->SetEnabled(false);
  HazardFx::Play(clip);
  tween::DelayedCall(*this, 2.0f, [this] { Spring(); });
}

void TrapSwitch::Spring() {
  animator->SetEnabled(true);
  animator->Play("SpikeTrap", -1, 0.0f);
  gameObject().SetActive(false);
}
