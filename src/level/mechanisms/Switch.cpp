/*
 * Reacts to the first collision with a Wheel, flattens the object to zero height and invokes the
 * wired calls when that tween completes. `isOn` is set before the tween starts, so contacts during
 * the half second cannot fire the calls twice.
 */
#include "level/mechanisms/Switch.h"

#include "level/base/HazardFx.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/physics/Collision2D.h"
#include "platform/tween/Tweens.h"
#include "rider/Wheel.h"

void Switch::Describe(content::TypeBuilder<Switch>& t) {
  t.Field("actionSwitch", &Switch::actionSwitch)
      .Field("isOn", &Switch::isOn)
      .Field("clip", &Switch::clip);
}

void Switch::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (isOn || !collision.gameObject().GetComponent<Wheel>()) return;
  isOn = true;
  HazardFx::Play(clip);
  engine::Vec2 scale = transform().localScale();
  tween::DOScale(transform(), engine::Vec2{scale.x, 0.0f}, 0.5f)->OnComplete([this] {
    actionSwitch.Invoke();
  });
}
