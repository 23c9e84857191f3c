/*
 * Counts frame time down in Update and, below zero, runs a pop: a quick stretch tween, then a slow
 * settle. The pop opens `isAddForce`, which the collision callback hands to SpringLaunch by
 * reference, so either a launch or the end of the stretch closes it.
 */
#include "level/mechanisms/Spring.h"

#include "audio/SoundManager.h"
#include "level/mechanisms/SpringLaunch.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kPopSeconds = 0.1f;
// Stretch and settle add up to 1.6 s, which has to stay under the 2 s period so that one pop's
// tweens are over before the next begins.
constexpr float kSettleSeconds = 1.5f;
}  // namespace

void Spring::Describe(content::TypeBuilder<Spring>& t) {
  t.Field("TimeS", &Spring::TimeS)
      .Field("StartValue", &Spring::StartValue)
      .Field("EndValue", &Spring::EndValue)
      .Field("Force", &Spring::Force)
      .Field("isAddForce", &Spring::isAddForce)
      .Field("audioSource", &Spring::audioSource)
      .Field("F", &Spring::F);
}

void Spring::Update() {
  TimeS -= engine::Time::DeltaTime();
  if (TimeS < 0.0f) Pop();
}

void Spring::SetScaleY(float y) {
  transform().SetLocalScale({transform().localScale().x, y});
}

void Spring::Pop() {
  TimeS = kPeriod;
  isAddForce = true;
  SetScaleY(StartValue);
  float x = transform().localScale().x;
  tween::DOScale(transform(), engine::Vec2{x, EndValue}, kPopSeconds)->OnComplete([this, x] {
    isAddForce = false;
    SetScaleY(EndValue);
    tween::DOScale(transform(), engine::Vec2{x, StartValue}, kSettleSeconds);
    if (audioSource && SoundManager::Instance) SoundManager::Instance->PlaySource(*audioSource);
  });
}

void Spring::OnCollisionStay2D(const physics::Collision2D& collision) {
  SpringLaunch::Throw(collision.gameObject(), Force, isAddForce);
}
