/*
 * Checks a blade that slides between two heights in its parent's space, and a zone that gives
 * rider parts a sideways speed on contact. Both read the result straight from the transform or
 * body after a known number of steps.
 */
#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/hazards/Knife.h"
#include "level/hazards/KnockbackZone.h"

namespace {

TEST(Knife, SlidesUpAndDownItsOwnColumnOneLegASecond) {
  leveltest::LevelScene s;
  engine::GameObject* holder = s.w.engine.CreateObject("Column");
  // The parent's offset keeps local and world x apart: the blade must stay at 7 locally, which is
  // 107 in the world.
  holder->transform().SetPosition({100, 0});
  engine::GameObject* blade = holder->CreateChild("Knife");
  blade->transform().SetLocalPosition({7, 0});
  auto* knife = blade->AddComponent<Knife>();
  knife->StartPost = {-3, 2};
  knife->EndPost = {5, 6};
  s.Step();
  EXPECT_EQ(knife->StartPost, (engine::Vec2{7, 2})) << "the authored x is replaced";
  EXPECT_EQ(knife->EndPost, (engine::Vec2{7, 6}));

  // A leg covers y 2 to 6 in 1 s: 4 at half time, 6 at the end, and 6 - 4 * 0.75 = 3 on the way
  // back.
  s.Run(0.5);
  EXPECT_NEAR(blade->transform().localPosition().y, 4.0f, 0.1f);
  s.Run(0.5);
  EXPECT_NEAR(blade->transform().localPosition().y, 6.0f, 0.05f);
  EXPECT_FALSE(knife->isMove2End);
  s.Run(0.75);
  EXPECT_NEAR(blade->transform().localPosition().y, 3.0f, 0.1f);
  EXPECT_FLOAT_EQ(blade->transform().position().x, 107.0f);
}

TEST(KnockbackZone, ThrowsEachRiderPartRightOnEveryNewContactAndNothingElse) {
  hazardtest::HazardScene s;
  audio::AudioClip knock{"knock", {}, 0.1};
  auto* zone = s.Trigger("Zone", {0, 0}, {4, 4})->AddComponent<KnockbackZone>();
  zone->knockbackForce = 10.0f;
  zone->Sfx_knock = &knock;
  engine::GameObject* crate = s.Falling("Crate", {0, 10});
  s.Body(crate)->SetGravityScale(0.0f);
  s.MoveTo(crate, {0, 0});
  s.Step();
  EXPECT_EQ(s.Body(crate)->velocity(), (engine::Vec2{0, 0}));
  for (engine::GameObject* part : {s.bike, s.head, s.arm}) {
    s.MoveTo(part, {0, 0});
    s.Step();
    EXPECT_FLOAT_EQ(s.Body(part)->velocity().x, 10.0f) << part->name();  // mass 1
    EXPECT_FLOAT_EQ(s.Body(part)->velocity().y, 0.0f);
    // Leaving the zone and stepping ends the contact, so that the arm's return below counts as a
    // new one.
    s.MoveTo(part, {0, 500});
    s.Step();
  }
  s.MoveTo(s.arm, {0, 0});
  s.Step();
  EXPECT_FLOAT_EQ(s.Body(s.arm)->velocity().x, 10.0f) << "again on a new contact";
}

}  // namespace
