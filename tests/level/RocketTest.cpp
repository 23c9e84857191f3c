/*
 * Follows a rocket from a part entering its trigger, through the shot, to the hit and what it does
 * afterwards. Launcher sets up the rocket with a hidden picture and a clip, so a visible picture
 * and a sounding clip both show that it has fired.
 */
#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/hazards/Rocket.h"
#include "platform/render/SpriteRenderer.h"

namespace {

struct Launcher {
  audio::AudioClip whoosh{"whoosh", {}, 1.0};
  Rocket* rocket = nullptr;

  explicit Launcher(hazardtest::HazardScene& s) {
    // The trigger reaches from -4 to 4 on both axes, so the positions (3, 3), (-2, 1) and (2, -2)
    // used below are all inside it.
    engine::GameObject* o = s.Trigger("Rocket", {0, 0}, {8, 8});
    rocket = o->AddComponent<Rocket>();
    rocket->SpriteRenderer = o->CreateChild("Picture")->AddComponent<render::SpriteRenderer>();
    rocket->SpriteRenderer->SetEnabled(false);
    rocket->clip = &whoosh;
  }
};

TEST(Rocket, FiresOnceAtTheFirstPartAndItsHitKillsThroughAMortalPartOnly) {
  for (const char* first : {"Leg", "Arm"}) {
    SCOPED_TRACE(first);
    hazardtest::HazardScene s;
    Launcher l(s);
    engine::GameObject* target = s.w.engine.Find(first);
    s.MoveTo(target, {3, 3});
    s.Step();
    EXPECT_TRUE(l.rocket->isShooted);
    EXPECT_TRUE(l.rocket->SpriteRenderer->enabled());
    EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&l.whoosh});
    s.Step();  // speed 100: there on the next frame
    EXPECT_TRUE(l.rocket->isDie);
    EXPECT_EQ(s.rider->IsDie(), std::string(first) == "Leg");

    // Glued to its target; a second part entering starts nothing.
    s.MoveTo(target, {-2, 1});
    // The head enters while the rocket already has a target, so a changed target or a second sound
    // would show up below.
    s.MoveTo(s.head, {2, -2});
    s.Step(2);
    EXPECT_EQ(l.rocket->transform().position(), target->transform().position());
    EXPECT_EQ(l.rocket->target.get(), target);
    EXPECT_EQ(s.Sounding().size(), 1u);
  }
}

TEST(Rocket, StaysPutWhenItsTargetIsDestroyed) {
  hazardtest::HazardScene s;
  Launcher l(s);
  s.MoveTo(s.arm, {3, 3});
  // One step fires the rocket and the second brings it to the arm, so it is already attached when
  // the arm is destroyed.
  s.Step(2);
  s.w.engine.Destroy(s.arm);
  s.Step();
  engine::Vec2 at = l.rocket->transform().position();
  s.Step(3);
  EXPECT_EQ(l.rocket->transform().position(), at);
  EXPECT_FALSE(l.rocket->target);
}

}  // namespace
