/*
 * Checks the two sounds of the rider's wheel and body: the rolling loop, whose volume and pitch
 * follow speed and ground contact, and the knock, whose clip depends on the speed of the hit. The
 * loop is tested on a single wheel whose speed and ground flag are set by hand, and its volume is
 * read from the silent audio backend. The knock needs no scene, as ClipFor only maps a speed to a
 * clip.
 */
#include <gtest/gtest.h>

#include "level/LevelGame.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/engine/Time.h"
#include "rider/CheckIsGround.h"
#include "rider/HitSound.h"
#include "rider/WheelRoll.h"

namespace ridertest {
namespace {

/// A free wheel (no gravity) with its ground sensor and its rolling sound.
struct RollTest : ::testing::Test, leveltest::LevelGame {
  RollTest() {
    // Without gravity the wheel neither falls nor lands by itself, so its speed is the one that
    // Roll sets.
    world().SetGravity({0, 0});
    Box("Wheel", {0, 0}, {1, 1}, &wheel);
    wheel->SetGravityScale(0);
    sensor = wheel->gameObject().AddComponent<CheckIsGround>();
    source = wheel->gameObject().AddComponent<audio::AudioSource>();
    source->SetClip(&loop);
    source->SetLoop(true);
    roll = wheel->gameObject().AddComponent<WheelRoll>();
    roll->wheel = wheel;
    roll->checkIsGround = sensor;
    roll->source = source;
    Step();
  }
  /// Rolls at `speed` for a second, on the ground or in the air.
  void Roll(float speed, bool grounded) {
    sensor->Isgrounded = grounded;
    for (int i = 0; i < 50; ++i) {
      // Set anew before each of the 50 steps, so nothing in the physics can slow the wheel while
      // the sound settles.
      wheel->SetVelocity({speed, 0});
      Step();
    }
  }
  float Volume() {
    // The cast is unchecked and holds only while the tests run on the silent backend.
    auto& backend =
        static_cast<audio::SilentAudioBackend&>(audio::AudioSystem::Of(w.engine).backend());
    return backend.Volume(source->voice());
  }
  audio::AudioClip loop{"roll", {}, 1.0};
  physics::Rigidbody2D* wheel = nullptr;
  CheckIsGround* sensor = nullptr;
  audio::AudioSource* source = nullptr;
  WheelRoll* roll = nullptr;
};

TEST_F(RollTest, TheRollGrowsLouderAndHigherWithSpeedAndFallsSilentInTheAirOrWhenStopped) {
  Roll(0, true);
  EXPECT_FALSE(source->isPlaying()) << "a wheel at rest is not heard";
  Roll(10, true);
  ASSERT_TRUE(source->isPlaying());
  float slow = Volume(), slowPitch = source->pitch();
  EXPECT_GT(slow, 0.2f) << "a crawl is still heard";
  Roll(roll->fullSpeed, true);
  EXPECT_GT(Volume(), slow + 0.3f);
  EXPECT_NEAR(source->pitch(), roll->highPitch, 1e-4);
  EXPECT_GT(source->pitch(), slowPitch);
  // Twice the full speed must not push the volume beyond its upper limit of 1.
  Roll(roll->fullSpeed * 2, true);
  EXPECT_LE(Volume(), 1.0f);
  Roll(roll->fullSpeed, false);
  EXPECT_LT(Volume(), 0.01f) << "silent in the air";
  EXPECT_TRUE(source->isPlaying()) << "the loop waits for the next landing";
  // Makes the roll loud again first; otherwise the silence left from the air would let the next
  // check pass for nothing.
  Roll(roll->fullSpeed, true);
  engine::Time::SetTimeScale(0);
  for (int i = 0; i < 30; ++i) w.Frame();
  EXPECT_LT(Volume(), 0.01f) << "silent while the game stands still";
  // The time scale is global, so it is put back for the tests that follow.
  engine::Time::SetTimeScale(1);
}

TEST_F(RollTest, WithSoundOffTheRollNeverStarts) {
  // Switched off before the first roll, so the loop has never been started.
  record().IsSound = false;
  Roll(roll->fullSpeed, true);
  EXPECT_FALSE(source->isPlaying());
}

TEST(HitSound, AKnockIsHeardByItsStrength) {
  HitSound hit;
  audio::AudioClip light{"light", {}, 0.2}, hard{"hard", {}, 0.3};
  hit.sfxLight = &light;
  hit.sfxHard = &hard;
  struct Case {
    float speed;
    const audio::AudioClip* heard;
  };
  // Each threshold belongs to the louder side: a hit just 0.1 below lightSpeed is silent, one at
  // exactly lightSpeed gives the light clip, and from hardSpeed upwards the hard clip plays at any
  // strength.
  for (Case c :
       {Case{0, nullptr}, Case{hit.lightSpeed - 0.1f, nullptr}, Case{hit.lightSpeed, &light},
        Case{hit.hardSpeed - 0.1f, &light}, Case{hit.hardSpeed, &hard}, Case{500, &hard}})
    EXPECT_EQ(hit.ClipFor(c.speed), c.heard) << c.speed;
}

}  // namespace
}  // namespace ridertest
