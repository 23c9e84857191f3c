/*
 * Brings single body parts into contact with fixed and moving spikes and checks blood, death,
 * pinning and sound. A contact is made by moving a part into the trigger and stepping once; moving
 * it far away and stepping again ends it. The fixed trap acts on body parts, whereas the moving
 * one is started by the jump marker and stopped by the end of play.
 */
#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/hazards/MoveableSpikeTrap.h"
#include "level/hazards/SpikeTrap.h"
#include "platform/content/ComponentType.h"

namespace {

using Clips = std::vector<const audio::AudioClip*>;

struct Spikes {
  audio::AudioClip hit{"hit", {}, 1.0}, grunt{"grunt", {}, 1.0};
  SpikeTrap* trap = nullptr;

  explicit Spikes(hazardtest::HazardScene& s, bool pin = true) {
    trap = s.Trigger("Spikes", {0, 0}, {4, 1})->AddComponent<SpikeTrap>();
    trap->_sfxSpikeHit = &hit;
    trap->_sfxSpikeGrunt = &grunt;
    trap->IsSetStatic = pin;
  }
};

TEST(SpikeTrap, BleedsAnArmButKillsThroughHeadLegOrStomachPinnedOrNot) {
  struct Case {
    const char* part;
    bool pin;
    bool kills;
  };
  // Arm and Leg are tried both pinned and loose, which shows that IsSetStatic has no say in
  // whether the contact kills.
  for (Case c :
       {Case{"Arm", true, false}, Case{"Arm", false, false}, Case{"Leg", true, true},
        Case{"Leg", false, true}, Case{"Stomach", true, true}, Case{"Head", false, true}}) {
    SCOPED_TRACE(std::string(c.part) + (c.pin ? " pinned" : " loose"));
    hazardtest::HazardScene s;
    Spikes spikes(s, c.pin);
    engine::GameObject* part = s.w.engine.Find(c.part);
    // The trap is 1 high around y 0, so a part at y 0.2 lies within its -0.5 to 0.5.
    s.MoveTo(part, {0, 0.2f});
    s.Step();
    EXPECT_GT(s.Blood(part), 0u);
    EXPECT_EQ(s.rider->IsDie(), c.kills);
    bool pinned = s.Body(part)->bodyType() == physics::RigidbodyType2D::Static;
    // Pinning needs a killing part as well as the setting: an Arm with pin true must stay loose.
    EXPECT_EQ(pinned, c.kills && c.pin);
    Clips cries = c.kills ? Clips{&spikes.hit, &spikes.grunt} : Clips{};
    EXPECT_EQ(s.Sounding(), cries);
    if (auto* leg = part->GetComponent<RockLeg>()) {
      EXPECT_FALSE(leg->IsBreaked) << "killed, not broken off";
    }
  }
}

TEST(SpikeTrap, DeActivetrapByNameMakesItHarmlessEvenToBlood) {
  hazardtest::HazardScene s;
  Spikes spikes(s);
  // The operation is looked up by its name, as text, so renaming it in the field table makes this
  // null and stops the test before the call.
  const content::Operation* op = content::FieldsOf<SpikeTrap>().FindOperation("DeActivetrap");
  ASSERT_NE(op, nullptr);
  op->call(*spikes.trap, "");
  s.MoveTo(s.leg, {0, 0.2f});
  s.Step();
  EXPECT_EQ(s.Blood(s.leg), 0u);
  EXPECT_FALSE(s.rider->IsDie());
  EXPECT_EQ(s.Body(s.leg)->bodyType(), physics::RigidbodyType2D::Dynamic);
}

TEST(SpikeTrap, StrikesAgainOnEveryNewContact) {
  hazardtest::HazardScene s;
  Spikes spikes(s, false);
  size_t once = 0;
  for (int visit = 0; visit < 3; ++visit) {
    s.MoveTo(s.arm, {0, 0.2f});
    s.Step();
    if (visit == 0) once = s.Blood(s.arm);
    // Without this trip out of the trigger and the step after it, the next visit would continue
    // the old contact and not begin a new one.
    s.MoveTo(s.arm, {-50, 500});
    s.Step();
  }
  EXPECT_EQ(s.Blood(s.arm), 3 * once);
}

TEST(MoveableSpikeTrap, TheJumpMarkerStartsTheSpikesAndTheEndOfTheRunFreezesThem) {
  hazardtest::HazardScene s;
  engine::GameObject* zone = s.Trigger("Zone", {0, 0}, {6, 4});
  // The spikes are a separate object from the zone: the marker enters the zone, and the animator
  // moves the spikes.
  engine::GameObject* spikes = s.w.engine.CreateObject("MovingSpikes");
  auto* mover = zone->AddComponent<MoveableSpikeTrap>();
  mover->animator = s.Animated(*spikes, "Move");

  s.MoveTo(s.leg, {0, 0});  // a body part is not the marker
  s.Step();
  EXPECT_FALSE(mover->animator->enabled());
  s.MoveTo(s.bike, {1, 0});
  s.Step();
  EXPECT_TRUE(mover->animator->enabled());
  s.Run(0.5);
  float y = spikes->transform().position().y;
  EXPECT_GT(y, 1.0f);

  GamePlay::Instance->IsPlaying = false;  // won or died
  // The marker is not moved away first, so it is the cleared flag that has to switch the animator
  // off.
  s.Step();
  EXPECT_FALSE(mover->animator->enabled());
  float frozen = spikes->transform().position().y;
  EXPECT_NEAR(frozen, y, 0.11f) << "at most one step more";
  s.Run(0.5);
  EXPECT_FLOAT_EQ(spikes->transform().position().y, frozen);
}

}  // namespace
