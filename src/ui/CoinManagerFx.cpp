/*
 * Plays coins scattering from a point and then flying to a target, using a fixed pool made on
 * waking. AddCoins takes coins from the front of `coinsQueue` and starts the scatter, whose end
 * calls Fly, whose end calls Land, which puts the coin back. The callbacks travel along by copy
 * through these steps, since AddCoins has long returned when they run.
 */
#include "ui/CoinManagerFx.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "core/AccessSettings.h"
#include "platform/audio/AudioClipCodec.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCodecs.h"

namespace {
constexpr float kScatterRadius = 10;
constexpr float kScatterTime = 0.5f;
constexpr float kExtraFlightTime = 0.2f;
}  // namespace

void CoinManagerFx::Awake() {
  _rectTransform = GetComponent<ui::RectTransform>();
  // Without a template the pool stays empty, and AddCoins then launches nothing.
  if (!animatedCoinTemplate) return;
  for (int i = 0; i < maxCoins; ++i) {
    engine::GameObject* coin =
        gameObject().engine()->Instantiate(*animatedCoinTemplate, &transform());
    coin->transform().SetLocalScale({1, 1});
    coin->transform().SetPosition({0, 0});
    coin->SetActive(false);
    coinsQueue.push_back(coin);
  }
}

void CoinManagerFx::AddCoins(int amount, Callback one, Callback all) {
  AddCoins(transform().position(), amount, std::move(one), std::move(all));
}

void CoinManagerFx::AddCoins(engine::Vec2 origin, int amount, Callback one, Callback all) {
  // Read once per call and kept in a member, so coins head for where the target was then, even if
  // it moves during the flight.
  if (target) targetPosition = target->position();
  for (int i = 0; i < amount; ++i) {
    if (coinsQueue.empty()) continue;
    engine::GameObject* coin = coinsQueue.front();
    coinsQueue.pop_front();
    coin->SetActive(true);
    coin->transform().SetPosition(origin);
    // A fresh point inside the unit circle.
    float angle = Uniform(0, 2 * 3.14159265f);
    // The square root spreads the points evenly over the circle's area. A draw of 0.25 gives
    // radius 0.5, and the circle of that radius holds just a quarter of the area; without the root
    // the coins would crowd the middle.
    float radius = std::sqrt(Uniform(0, 1));
    engine::Vec2 scatter{std::cos(angle) * radius, std::sin(angle) * radius};
    bool last = i == amount - 1;
    tween::DOMove(coin->transform(), origin + scatter * kScatterRadius, kScatterTime)
        ->OnComplete([this, coin, last, one, all] { Fly(coin, last, one, all); });
  }
}

// Each coin draws its own flight time, so coins launched together arrive spread out. `last`
// follows the launch order, not the order of landing.
void CoinManagerFx::Fly(engine::GameObject* coin, bool last, Callback one, Callback all) {
  float d = Uniform(minAnimDuration, maxAnimDuration) + Uniform(0, kExtraFlightTime);
  tween::DOMove(coin->transform(), targetPosition, d)
      ->SetEase(easeType)
      .OnComplete([this, coin, last, one, all] { Land(coin, last, one, all); });
}

void CoinManagerFx::Land(engine::GameObject* coin, bool last, const Callback& one,
                         const Callback& all) {
  coin->SetActive(false);
  // Put back before the callbacks run, so a callback that calls AddCoins can use this coin again.
  coinsQueue.push_back(coin);
  // Reduced effects drop the particles alone; the sound and the callbacks still come.
  if (_fx && !AccessSettings::ReducedEffects()) _fx->Play();
  if (one) one();
  if (SoundManager::Instance) SoundManager::Instance->PlaySound(_coinsClaim, false);
  if (last && all) all();
}

// `lo` must not exceed `hi`, as the standard distribution requires, so `minAnimDuration` may not
// be above `maxAnimDuration`.
float CoinManagerFx::Uniform(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(random_);
}

void CoinManagerFx::Describe(content::TypeBuilder<CoinManagerFx>& t) {
  t.Field("animatedCoinTemplate", &CoinManagerFx::animatedCoinTemplate, content::Required)
      .Field("target", &CoinManagerFx::target, content::Required)
      .Field("_fx", &CoinManagerFx::_fx)
      .Field("maxCoins", &CoinManagerFx::maxCoins)
      .Range(0, 1000)
      .Field("minAnimDuration", &CoinManagerFx::minAnimDuration)
      .Field("maxAnimDuration", &CoinManagerFx::maxAnimDuration)
      .Field("spread", &CoinManagerFx::spread)
      .Field("easeType", &CoinManagerFx::easeType)
      .Field("_coinsClaim", &CoinManagerFx::_coinsClaim)
      .Internal("coinsQueue", &CoinManagerFx::coinsQueue);
}
