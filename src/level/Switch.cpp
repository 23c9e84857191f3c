/*
 * The first touch by a Wheel flattens the object to zero height over half a second, then invokes
 * actionSwitch.
 */
#include "level/Switch.h"

#include "platform/content/Register.h"
#include "platform/physics/Collision2D.h"
#include "platform/tween/Tweens.h"
#include "rider/Wheel.h"

const content::ComponentType& Switch::kType = content::Register<Switch>("Switch")
                                                  .Field("actionSwitch", &Switch::actionSwitch)
                                                  .Field("isOn", &Switch::isOn);

void Switch::OnCollisionEnter2D(const physics::Collision2D& collision) {
  if (isOn || !collision.gameObject().GetComponent<Wheel>()) return;
  // Set before the tween starts, so another touch during that half second cannot invoke the action
  // twice.
  isOn = true;
  engine::Vec2 scale = transform().localScale();
  tween::DOScale(transform(), engine::Vec2{scale.x, 0.0f}, 0.5f)->OnComplete([this] {
    actionSwitch.Invoke();
  });
}
