/*
 * Runs a countdown in physics steps, fires when it passes below zero and lets a coroutine close
 * the launch window and rearm the timer. `isWait` spans the time from firing to rearming, so
 * FixedUpdate cannot fire again meanwhile. Contacts pass `isAddForce` by reference, so a launch
 * may close the window before the coroutine does.
 */
#include "level/mechanisms/SpringFixed.h"

#include <fmt/format.h>
#include "audio/SoundManager.h"

#include <cmath>

#include "core/Extension.h"
#include "level/mechanisms/SpringLaunch.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collision2D.h"
#include "platform/render/WorldText.h"

namespace {
constexpr double kWindowSeconds = 0.1;
}

void SpringFixed::Describe(content::TypeBuilder<SpringFixed>& t) {
  t.Field("txtTime", &SpringFixed::txtTime)
      .Field("animator", &SpringFixed::animator)
      .Field("TimeReset", &SpringFixed::TimeReset)
      .Field("cztime", &SpringFixed::cztime)
      .Field("Force", &SpringFixed::Force)
      .Field("isAddForce", &SpringFixed::isAddForce)
      .Field("isWait", &SpringFixed::isWait)
      .Field("audioSource", &SpringFixed::audioSource)
      .Operation("SpringOn", &SpringFixed::SpringOn);
}

std::string SpringFixed::Countdown(float seconds) {
  // A hair of slack so 0.57 stored as 0.569999... still reads 0.57.
  auto total = static_cast<long long>(std::floor(static_cast<double>(seconds) * 100.0 + 1e-3));
  // For 1.07 the total is 107, split into 1 and 07; the padding keeps two digits.
  return fmt::format("{}.{:02}", total / 100, total % 100);
}

void SpringFixed::Start() {
  if (txtTime) txtTime->text = Extension::TimeFormat3(TimeReset);
  // Zero rather than TimeReset gives the early first shot: one step subtracts from 0, the next
  // finds a negative value and fires.
  cztime = 0.0f;
}

void SpringFixed::FixedUpdate() {
  if (cztime < 0.0f) {
    if (isWait) return;
    // The step still subtracts after firing, which does not matter because Release overwrites
    // `cztime`.
    Fire();
  } else if (txtTime) {
    txtTime->text = Countdown(cztime);
  }
  cztime -= engine::Time::FixedDeltaTime();
}

void SpringFixed::Fire() {
  isWait = true;
  if (audioSource && SoundManager::Instance) SoundManager::Instance->PlaySource(*audioSource);
  if (animator) animator->Play("SpringUp");
  isAddForce = true;
  StartCoroutine(Release());
}

engine::Routine SpringFixed::Release() {
  co_await engine::WaitForSecondsRealtime(kWindowSeconds);
  isAddForce = false;
  isWait = false;
  cztime = TimeReset;
}

void SpringFixed::OnCollisionStay2D(const physics::Collision2D& collision) {
  SpringLaunch::Throw(collision.gameObject(), Force, isAddForce);
}
