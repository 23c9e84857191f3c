#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/Knife.h"
#include "level/KnockbackZone.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// The same slide whether the blade is placed by its transform or rides a
// kinematic body.
TEST(Knife, SlidesUpAndDownItsOwnColumnOneLegASecond) {
  for (bool onBody : {false, true}) {
    SCOPED_TRACE(onBody ? "on a kinematic body" : "by its transform");
    leveltest::LevelScene s;
    engine::GameObject* holder = s.w.engine.CreateObject("Column");
    holder->transform().SetPosition({100, 0});
    engine::GameObject* blade = holder->CreateChild("Knife");
    blade->transform().SetLocalPosition({7, 0});
    physics::Rigidbody2D* body = nullptr;
    if (onBody) {
      body = blade->AddComponent<physics::Rigidbody2D>();
      body->SetBodyType(physics::RigidbodyType2D::Kinematic);
      blade->AddComponent<physics::BoxCollider2D>()->SetSize({1, 1});
    }
    auto* knife = blade->AddComponent<Knife>();
    knife->StartPost = {-3, 2};
    knife->EndPost = {5, 6};
    s.Step();
    EXPECT_EQ(knife->StartPost, (engine::Vec2{7, 2})) << "the authored x is replaced";
    EXPECT_EQ(knife->EndPost, (engine::Vec2{7, 6}));

    // On a body the transform shows where the last step took it: a step behind.
    const float behind = onBody ? 0.1f : 0.0f;
    s.Run(0.5);
    EXPECT_NEAR(blade->transform().localPosition().y, 4.0f, 0.1f + behind);
    s.Run(0.5);
    EXPECT_NEAR(blade->transform().localPosition().y, 6.0f, 0.05f + behind);
    EXPECT_FALSE(knife->isMove2End);
    s.Run(0.75);
    EXPECT_NEAR(blade->transform().localPosition().y, 3.0f, 0.1f + behind);
    EXPECT_FLOAT_EQ(blade->transform().position().x, 107.0f);
  }
}

// On a kinematic body the blade slides with a velocity, so what it runs into
// is struck at the blade's speed, not just pushed out of the way.
TEST(Knife, OnAKinematicBodyStrikesWithItsSpeed) {
  hazardtest::HazardScene s;
  engine::GameObject* blade = s.w.engine.CreateObject("Knife");
  auto* body = blade->AddComponent<physics::Rigidbody2D>();
  body->SetBodyType(physics::RigidbodyType2D::Kinematic);
  blade->AddComponent<physics::BoxCollider2D>()->SetSize({1, 1});
  auto* knife = blade->AddComponent<Knife>();
  knife->StartPost = {0, 2};
  knife->EndPost = {0, 6};  // up at four units a second
  engine::GameObject* crate = s.Falling("Crate", {0, 4.6f});
  s.Body(crate)->SetGravityScale(0.0f);
  s.Run(0.6);
  EXPECT_GT(s.Body(crate)->velocity().y, 3.0f);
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
    s.MoveTo(part, {0, 500});
    s.Step();
  }
  s.MoveTo(s.arm, {0, 0});
  s.Step();
  EXPECT_FLOAT_EQ(s.Body(s.arm)->velocity().x, 10.0f) << "again on a new contact";
}

}  // namespace
