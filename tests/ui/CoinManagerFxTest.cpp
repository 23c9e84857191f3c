/*
 * Launches coin bursts on a virtual clock and checks how many coins leave the pool, where they
 * land and which callbacks fire. BurstScene builds the element tree, wires the component's fields
 * before the tree joins the world and runs one frame, so a test starts with its pool filled. The
 * tests then call AddCoins, run time forward and read the queue size, the active children and the
 * two counters.
 */
#include "ui/CoinManagerFx.h"

#include <gtest/gtest.h>

#include "core/AccessSettings.h"
#include "platform/engine/Time.h"
#include "platform/ui/ParticleEffect.h"
#include "ui/UiRig.h"

namespace {
using engine::Vec2;

/// A burst component with a pool of `pool` coins, flying to a target at (500, 40).
struct BurstScene : uitest::UiRig {
  explicit BurstScene(int pool) {
    auto root = NewRoot();
    engine::GameObject* host = Element(*root, "Fx", {270, 480});
    engine::GameObject* tmpl = Element(*host, "CoinTemplate", {0, 0}, {40, 40});
    // The template is a child of the same host as the coins, so it stays inactive or Flying()
    // would count it.
    tmpl->SetActive(false);
    targetObject = Element(*root, "Icon", {500, 40});
    fx = Element(*root, "Flash", {500, 40})->AddComponent<ui::ParticleEffect>();
    burst = host->AddComponent<CoinManagerFx>();
    burst->animatedCoinTemplate = tmpl;
    burst->target = &targetObject->transform();
    burst->_fx = fx;
    burst->maxCoins = pool;
    w.engine.AddToWorld(std::move(root));
    w.Frame();
  }
  // Idle coins stay parented to the host but inactive, so the number of active children is the
  // number in flight.
  int Flying() const {
    int n = 0;
    const engine::Transform& t = burst->transform();
    for (int i = 0; i < t.childCount(); ++i) n += t.GetChild(i)->gameObject().activeSelf();
    return n;
  }

  engine::GameObject* targetObject = nullptr;
  ui::ParticleEffect* fx = nullptr;
  CoinManagerFx* burst = nullptr;
  int landed = 0, all = 0;
};

TEST(CoinManagerFx, PoolIsMadeOnceIdleAndReusedByLaterBursts) {
  BurstScene s(6);
  EXPECT_EQ(s.burst->coinsQueue.size(), 6u);
  EXPECT_EQ(s.Flying(), 0);
  bool flashBeforeCallback = true;
  s.burst->AddCoins(
      {100, 800}, 4,
      [&] {
        ++s.landed;
        flashBeforeCallback = flashBeforeCallback && s.fx->isPlaying();
      },
      [&] { ++s.all; });
  EXPECT_EQ(s.Flying(), 4);
  // Six pooled less four launched; the queue is back at six once they land.
  EXPECT_EQ(s.burst->coinsQueue.size(), 2u);
  s.w.Run(2);
  EXPECT_EQ(s.landed, 4);
  EXPECT_EQ(s.all, 1);
  EXPECT_EQ(s.Flying(), 0);
  EXPECT_EQ(s.burst->coinsQueue.size(), 6u);
  EXPECT_EQ(s.burst->transform().childCount(), 7) << "the template and six pooled coins, no more";
  EXPECT_TRUE(flashBeforeCallback) << "each landing flashes, then calls back";
}

TEST(CoinManagerFx, WithReducedEffectsTheCoinsLandWithoutAFlash) {
  BurstScene s(6);
  AccessSettings::SetReducedEffects(true);
  bool flashed = false;
  s.burst->AddCoins({100, 800}, 4,
                    [&] {
                      ++s.landed;
                      flashed = flashed || s.fx->isPlaying();
                    },
                    {});
  s.w.Run(2);
  EXPECT_EQ(s.landed, 4);
  EXPECT_FALSE(flashed);
}

TEST(CoinManagerFx, APoolSmallerThanTheBurstFliesOnlyWhatItHasAndSkipsTheFinalCallback) {
  BurstScene s(3);
  s.burst->AddCoins(
      5, [&] { ++s.landed; }, [&] { ++s.all; });
  // Five are asked for but the pool holds three. All three land, yet the final callback stays
  // silent, since it belongs to the last launch of the burst.
  EXPECT_EQ(s.Flying(), 3);
  s.w.Run(2);
  EXPECT_EQ(s.landed, 3);
  EXPECT_EQ(s.all, 0) << "the coin launched last was dropped";
}

TEST(CoinManagerFx, ABurstOfNothingDoesNothing) {
  BurstScene s(3);
  s.burst->AddCoins(
      0, [&] { ++s.landed; }, [&] { ++s.all; });
  s.w.Run(2);
  EXPECT_EQ(s.Flying(), 0);
  EXPECT_EQ(s.landed + s.all, 0);
}

TEST(CoinManagerFx, CoinsHangWhileTimeIsFrozenAndLandAtTheTargetAfterwards) {
  BurstScene s(2);
  s.burst->AddCoins(
      {100, 800}, 2, [&] { ++s.landed; }, nullptr);
  s.w.Run(0.2);
  // Child 0 is the template, created before the pool, so child 1 is the first pooled coin.
  engine::Transform& coin = *s.burst->transform().GetChild(1);
  Vec2 at = coin.position();
  engine::Time::SetTimeScale(0);
  s.w.Run(3);
  EXPECT_EQ(coin.position(), at);
  EXPECT_EQ(s.landed, 0);
  // The target moving after the start does not change where this burst goes.
  s.targetObject->transform().SetPosition({10, 10});
  engine::Time::SetTimeScale(1);
  s.w.Run(0.25);
  // Only 0.45 s of unfrozen time has passed (0.2 + 0.25), so the coin is still close to its start;
  // 15 leaves some margin over the scatter.
  EXPECT_LT(Vec2::Distance(coin.position(), {100, 800}), 15.0f) << "the scatter stays within 10";
  s.w.Run(1.8);
  EXPECT_EQ(s.landed, 2);
  EXPECT_EQ(coin.position(), (Vec2{500, 40}));
}

}  // namespace
