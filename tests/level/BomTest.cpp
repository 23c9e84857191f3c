/*
 * Sets off a bomb in a hazard scene and checks the push on the rider, the sound, particles, shake
 * and vibration, and when the bomb disappears. The Bomb helper builds it as a solid box or as a
 * trigger, and the two behave differently: only the solid one vibrates and stops its lamp, and it
 * stays longer. The lamp runs on game time and the solid bomb's wait on real time, so the tests
 * freeze the time scale to tell them apart.
 */
#include <gtest/gtest.h>

#include "core/AccessSettings.h"
#include "level/HazardScene.h"
#include "level/hazards/Bom.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {

const render::Color kOn{255, 0, 0, 255}, kOff{60, 0, 0, 255};

// The bomb points at the clip held here, and the tests compare sounds by that address, so the
// helper must stay in place while its scene runs.
struct Bomb {
  audio::AudioClip boom{"boom", {}, 1.0};
  engine::GameObject* root = nullptr;
  Bom* bom = nullptr;
  render::ParticleSystem* flash = nullptr;

  Bomb(hazardtest::HazardScene& s, bool trigger) {
    root = trigger ? s.Trigger("Bom", {0, 0}, {2, 2}) : s.Box("Bom", {0, 0}, {2, 2});
    bom = root->AddComponent<Bom>();
    bom->box = root->GetComponent<physics::BoxCollider2D>();
    bom->Light = root->CreateChild("Lamp")->AddComponent<render::SpriteRenderer>();
    bom->cOn = kOn;
    bom->cOff = kOff;
    // The lamp is in this list too, so Hidden() is true only when both shell and lamp are switched
    // off.
    bom->sprite = {root->CreateChild("Shell")->AddComponent<render::SpriteRenderer>(), bom->Light};
    bom->par = root->CreateChild("Blast")->AddComponent<render::ParticleSystem>();
    // The flash is a child of the blast, which lets a test see whether child particles follow
    // their parent.
    flash = bom->par->gameObject().CreateChild("Flash")->AddComponent<render::ParticleSystem>();
    bom->Sfx_Explose = &boom;
  }
  bool Hidden() const {
    for (render::SpriteRenderer* s : bom->sprite)
      if (s->enabled()) return false;
    return true;
  }
};

/// Sends `part` into the bomb from above at speed.
void Drop(hazardtest::HazardScene& s, engine::GameObject* part, float x = 0) {
  s.MoveTo(part, {x, 1.6f});
  s.Body(part)->SetVelocity({0, -10});
}

TEST(Bom, TheLampBlinksInScaledTimeWithAFifthOfASecondOfJitter) {
  hazardtest::HazardScene s;
  Bomb b(s, false);
  std::vector<double> changes;
  render::Color last = b.bom->Light->color;
  // 300 steps of 0.02 s make 6 s. With at most 0.7 s between changes, at least 8 must be seen.
  for (int i = 0; i < 300; ++i) {
    s.Step();
    if (b.bom->Light->color == last) continue;
    last = b.bom->Light->color;
    changes.push_back(i * 0.02);
  }
  ASSERT_GE(changes.size(), 8u);
  for (size_t i = 1; i < changes.size(); ++i) {
    // A change is noticed only at a step, so each gap may be off by one step of 0.02 s; the extra
    // 0.001 absorbs rounding.
    EXPECT_GE(changes[i] - changes[i - 1], 0.5 - 0.021);
    EXPECT_LE(changes[i] - changes[i - 1], 0.7 + 0.021);
  }
  engine::Time::SetTimeScale(0.0f);
  // Three seconds would hold several blinks if the lamp ran on real time.
  s.w.Run(3);
  EXPECT_EQ(b.bom->Light->color, last) << "frozen with game time";
}

TEST(Bom, ASolidHitVibratesStopsTheLampAndTheBombGoesAfterThreeRealSeconds) {
  hazardtest::HazardScene s;
  Bomb b(s, false);
  Drop(s, s.arm);
  Drop(s, s.leg, 0.5f);  // both touch in the same step
  s.Step();
  ASSERT_TRUE(b.bom->isExplosded);
  // The arm came in at -10, so a clearly positive speed can only come from the blast.
  EXPECT_GT(s.Body(s.arm)->velocity().y, 5.0f) << "thrown up by 20";
  EXPECT_LT(s.Body(s.leg)->velocity().y, 1.0f) << "the second toucher is not";
  EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&b.boom});
  EXPECT_TRUE(b.bom->par->isPlaying());
  EXPECT_TRUE(b.Hidden());
  EXPECT_FALSE(b.bom->box->enabled());
  EXPECT_FALSE(b.bom->isBlinking);
  EXPECT_EQ(s.Vibrations(), 1);
  EXPECT_TRUE(s.rig->isShaking());
  EXPECT_FALSE(s.rider->IsDie()) << "the blast itself kills nothing";

  engine::Time::SetTimeScale(0.0f);
  // With game time frozen, 2.9 s leave the bomb in place and 3.1 s do not, which puts the wait at
  // three real seconds.
  s.w.Run(2.9);
  EXPECT_TRUE(b.root->activeSelf());
  s.w.Run(0.2);
  EXPECT_FALSE(b.root->activeSelf());
}

TEST(Bom, ATriggerTouchNeitherVibratesNorStopsTheLampAndTheBombGoesAfterOneSecond) {
  hazardtest::HazardScene s;
  Bomb b(s, true);
  s.MoveTo(s.bike, {0, 0});
  s.Step();
  ASSERT_TRUE(b.bom->isExplosded);
  EXPECT_FLOAT_EQ(s.Body(s.bike)->velocity().y, 20.0f);  // mass 1
  EXPECT_TRUE(b.bom->isBlinking);
  EXPECT_EQ(s.Vibrations(), 0);
  // The trigger's wait is bracketed the same way, between 0.9 and 1.1 s.
  s.w.Run(0.9);
  EXPECT_TRUE(b.root->activeSelf());
  s.w.Run(0.2);
  EXPECT_FALSE(b.root->activeSelf());
}

TEST(Bom, OnlyTheRiderSetsItOffAndAGoneBombEndsQuietly) {
  hazardtest::HazardScene s;
  Bomb b(s, false);
  engine::GameObject* crate = s.Falling("Crate", {0, 1.6f});
  s.Body(crate)->SetVelocity({0, -10});
  s.Step(3);
  EXPECT_FALSE(b.bom->isExplosded);
  EXPECT_TRUE(b.bom->box->enabled());

  // The crate is moved far away so that the head is what touches the bomb next.
  s.MoveTo(crate, {0, -100});
  Drop(s, s.head);
  s.Step();
  ASSERT_TRUE(b.bom->isExplosded);
  // The capture starts after the blast, so it holds only what is logged once the bomb is
  // destroyed.
  engine::LogCapture log;
  s.w.engine.Destroy(b.root);
  s.w.Run(4);  // the pending wait ends with its owner
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST(Bom, TheBlastShakesAndFlashesOnlyAsTheAccessibilitySettingsAllow) {
  struct Case {
    bool shake;
    bool reducedEffects;
  };
  // The first case allows both shake and particles, the second neither.
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.shake);
    hazardtest::HazardScene s;
    // The settings are in place before the blast, which is when they are expected to count.
    AccessSettings::SetScreenShake(c.shake);
    AccessSettings::SetReducedEffects(c.reducedEffects);
    Bomb b(s, false);
    Drop(s, s.arm);
    s.Step();
    ASSERT_TRUE(b.bom->isExplosded);
    EXPECT_EQ(b.bom->par->isPlaying(), !c.reducedEffects);
    EXPECT_EQ(b.flash->isPlaying(), !c.reducedEffects) << "the blast's flash goes with it";
    float offset = s.ShakeOffset(30);
    if (c.shake)
      EXPECT_GT(offset, 0.05f);
    else
      EXPECT_EQ(offset, 0.0f);
  }
}

}  // namespace
