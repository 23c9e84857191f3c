#pragma once

#include <deque>
#include <functional>
#include <random>

#include "platform/content/Registered.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vec2.h"
#include "platform/tween/Ease.h"

namespace audio {
class AudioClip;
}
namespace ui {
class ParticleEffect;
class RectTransform;
}  // namespace ui

/// A decorative burst of coins: they pop out around a point, then fly one by
/// one to `target`, each landing with a flash, a sound and a callback. It
/// never changes the coin total; callers credit coins themselves.
class CoinManagerFx : public content::Registered<CoinManagerFx> {
 public:
  static void Describe(content::TypeBuilder<CoinManagerFx>& t);
  using Callback = std::function<void()>;

  /// One flying coin; copied `maxCoins` times into the pool when created.
  engine::Ref<engine::GameObject> animatedCoinTemplate;
  engine::Ref<engine::Transform> target;
  /// Played each time a coin lands.
  engine::Ref<ui::ParticleEffect> _fx;
  int maxCoins = 10;
  std::deque<engine::GameObject*> coinsQueue;
  float minAnimDuration = 0.5f;
  float maxAnimDuration = 0.9f;
  tween::Ease easeType = tween::Ease::InBack;
  /// Declared for the scatter radius; the burst keeps a fixed radius of 10.
  float spread = 10;
  engine::Vec2 targetPosition;
  const audio::AudioClip* _coinsClaim = nullptr;

  /// A burst of `amount` coins from the world position `collectedCoinPosition`.
  void AddCoins(engine::Vec2 collectedCoinPosition, int amount, Callback completeActionOneCoin,
                Callback completeActionAllCoin);
  /// The same from this element's own position.
  void AddCoins(int amount, Callback completeActionOneCoin, Callback completeActionAllCoin);

  void Awake() override;

 private:
  void Fly(engine::GameObject* coin, bool last, Callback one, Callback all);
  void Land(engine::GameObject* coin, bool last, const Callback& one, const Callback& all);
  float Uniform(float lo, float hi);

  ui::RectTransform* _rectTransform = nullptr;
  std::minstd_rand random_{20240101};
};
