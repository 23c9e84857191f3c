/*
 * Checks that bursts add particles, that these age in scaled game time, and that switching their
 * object off removes them.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/render/ParticleSystem.h"

namespace {

TEST(ParticleSystem, BurstLivesItsLifetimeInScaledTime) {
  enginetest::VirtualEngine w;
  engine::GameObject* o = w.engine.CreateObject("fx");
  o->transform().SetPosition({5, 5});
  auto* fx = o->AddComponent<render::ParticleSystem>();
  fx->count = 12;
  fx->lifetime = 0.5f;
  fx->angle = 90;
  fx->spread = 60;
  fx->gravity = {};
  fx->Play();
  EXPECT_EQ(fx->particleCount(), 12u);
  fx->Play();
  EXPECT_EQ(fx->particleCount(), 24u) << "bursts add up";

  // At time scale 0, a full second, twice the lifetime, must not age the particles.
  engine::Time::SetTimeScale(0);
  w.Run(1);
  EXPECT_TRUE(fx->isPlaying()) << "frozen with game time";
  engine::Time::SetTimeScale(1);
  w.Run(0.25);
  EXPECT_TRUE(fx->isPlaying());
  // 0.25 + 0.3 makes 0.55 scaled seconds, just past the 0.5 lifetime.
  w.Run(0.3);
  EXPECT_FALSE(fx->isPlaying());
}

TEST(ParticleSystem, DisablingClearsAndPlayOnAwakeBursts) {
  enginetest::VirtualEngine w;
  engine::GameObject* o = w.engine.CreateObject("fx");
  // The object is switched off first so that `playOnAwake` is already set when it becomes active.
  o->SetActive(false);
  auto* fx = o->AddComponent<render::ParticleSystem>();
  fx->playOnAwake = true;
  o->SetActive(true);
  EXPECT_EQ(fx->particleCount(), 20u);
  o->SetActive(false);
  EXPECT_FALSE(fx->isPlaying());
}

}  // namespace
