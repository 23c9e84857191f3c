/*
 * Drives the volume and pitch of a rolling loop from the wheel's speed. Update works out a target
 * volume, moves volume_ part of the way towards it each frame, and starts the source when the
 * wheel is first heard. The source is not stopped here; silence comes from the volume fading to
 * zero.
 */
#include "rider/WheelRoll.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "rider/CheckIsGround.h"

void WheelRoll::Describe(content::TypeBuilder<WheelRoll>& t) {
  t.Field("wheel", &WheelRoll::wheel, content::Required)
      .Field("checkIsGround", &WheelRoll::checkIsGround, content::Required)
      .Field("source", &WheelRoll::source, content::Required)
      .Field("fullSpeed", &WheelRoll::fullSpeed)
      .Field("lowPitch", &WheelRoll::lowPitch)
      .Field("highPitch", &WheelRoll::highPitch)
      .Field("response", &WheelRoll::response);
}

float WheelRoll::TargetVolume(float speed, bool grounded) const {
  // The fullSpeed test also keeps the division below from dividing by zero. At 15 of 60 the result
  // is sqrt(0.25) = 0.5.
  if (!grounded || fullSpeed <= 0.0f) return 0.0f;
  // Loudness is heard on a curve: a crawl is still heard, a sprint is not much louder.
  return std::sqrt(std::clamp(speed / fullSpeed, 0.0f, 1.0f));
}

float WheelRoll::PitchAt(float speed) const {
  float t = fullSpeed > 0.0f ? std::clamp(speed / fullSpeed, 0.0f, 1.0f) : 0.0f;
  // With the defaults, 30 of 60 gives 0.7 + 0.7 * 0.5 = 1.05.
  return lowPitch + (highPitch - lowPitch) * t;
}

void WheelRoll::Update() {
  if (!wheel || !checkIsGround || !source) return;
  float speed = std::hypot(wheel->velocity().x, wheel->velocity().y);
  // A paused game keeps the wheel's velocity, but nothing rolls.
  bool still = engine::Time::TimeScale() == 0.0f;
  float target = still ? 0.0f : TargetVolume(speed, checkIsGround->Isgrounded);
  // Unscaled time keeps the fade-out running while the game is paused. At response 12 a 0.02 s
  // frame closes 24 percent of the gap; the cap at 1 stops a long frame from overshooting the
  // target.
  float step = std::min(1.0f, response * engine::Time::UnscaledDeltaTime());
  volume_ += (target - volume_) * step;
  source->SetVolume(volume_);
  source->SetPitch(PitchAt(speed));
  if (target > 0.0f && !source->isPlaying() && SoundManager::Instance)
    SoundManager::Instance->PlaySource(*source);
}
