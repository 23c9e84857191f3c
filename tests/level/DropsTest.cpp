/*
 * Hangs a hazard over a ground box, releases it by a call or a trigger zone, and steps the scene
 * through warning, fall and landing. The release shows as the body turning from kinematic to
 * dynamic, the landing as `isShaked`. Delays are checked just before and just after the moment
 * they should end. The last test covers a platform that lets go once a wheel has left the zone on
 * it.
 */
#include <gtest/gtest.h>

#include "core/Ground.h"
#include "level/HazardScene.h"
#include "level/base/WarningSign.h"
#include "level/hazards/CarDrop.h"
#include "level/hazards/DropObject.h"
#include "level/hazards/DropObjectTrigger.h"
#include "level/mechanisms/DisappearOnTrigger.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace {

/// A crate hanging 10 units over the ground, with an inactive warning sign.
template <class Drop>
struct Hanging {
  explicit Hanging(hazardtest::HazardScene& s) {
    // Boxes are placed by their centre, so the floor's top is at y 0 and the crate's underside at
    // 9. The crate's body is kinematic, so gravity leaves it hanging until the drop changes its
    // type.
    s.Box("Floor", {0, -1}, {40, 2})->AddComponent<Ground>();
    physics::Rigidbody2D* rb = nullptr;
    crate = s.Box("Crate", {0, 10}, {2, 2}, &rb);
    rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
    drop = crate->AddComponent<Drop>();
    drop->rb = rb;
    engine::GameObject* signObject = s.w.engine.CreateObject("Sign");
    signObject->SetActive(false);
    drop->warningSign = signObject->AddComponent<WarningSign>();
  }
  bool Warning() const { return drop->warningSign->gameObject().activeSelf(); }
  // True only between release and landing, because landing makes the body kinematic again; a check
  // that may come after the landing has to look at `isShaked` as well.
  bool Falling() const { return drop->rb->bodyType() == physics::RigidbodyType2D::Dynamic; }
  engine::GameObject* crate = nullptr;
  Drop* drop = nullptr;
};

TEST(DropObject, WarnsForTheLastSecondsOfItsRealTimeDelayThenFallsAndLandsOnce) {
  hazardtest::HazardScene s;
  Hanging<DropObject> h(s);
  audio::AudioClip thud{"thud", {}, 1.0};
  h.drop->clip = &thud;
  h.drop->DelayTime = 5.0f;
  h.drop->TimeShowWarningSign = 3.0f;
  h.drop->Drop();
  engine::Time::SetTimeScale(0.0f);  // both waits are on the real clock
  // With 5 s of delay and 3 s of warning the sign is due at 2 s and the fall at 5 s, so the checks
  // stand at 1.9, 2.1, 4.9 and 5.1 s.
  s.w.Run(1.9);
  EXPECT_FALSE(h.Warning());
  s.w.Run(0.2);
  EXPECT_TRUE(h.Warning());
  s.w.Run(2.8);
  EXPECT_FALSE(h.Falling());
  s.w.Run(0.2);
  EXPECT_TRUE(h.Falling());
  engine::Time::SetTimeScale(1.0f);
  s.Run(2.0);
  EXPECT_TRUE(h.drop->isShaked);
  EXPECT_FALSE(h.Warning());
  EXPECT_EQ(h.drop->rb->bodyType(), physics::RigidbodyType2D::Kinematic);
  EXPECT_EQ(h.drop->rb->mass(), 0.0f);
  EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&thud});
}

TEST(DropObject, WithTheDefaultsFallsAfterOneSecondWithoutWarningAndShakesOnlyANearCamera) {
  for (float cameraDistance : {30.0f, 60.0f}) {
    SCOPED_TRACE(cameraDistance);
    hazardtest::HazardScene s;
    Hanging<DropObject> h(s);
    s.rig->SetPosition({cameraDistance, 0});
    h.drop->Drop();
    s.Run(0.9);
    EXPECT_FALSE(h.Falling());
    s.Run(0.2);
    EXPECT_TRUE(h.Falling());
    EXPECT_FALSE(h.Warning());
    // Stops on the landing step so that the camera is read while a shake would still be running;
    // 150 steps, or 3 s, cap the wait.
    for (int i = 0; i < 150 && !h.drop->isShaked; ++i) s.Step();
    ASSERT_TRUE(h.drop->isShaked);
    EXPECT_EQ(s.rig->isShaking(), cameraDistance < 60.0f);
  }
}

TEST(CarDrop, IsWreckedByTheLandingAndThrowsItsWheelOff) {
  hazardtest::HazardScene s;
  Hanging<CarDrop> h(s);
  h.drop->_spriteRendererCar = h.crate->AddComponent<render::SpriteRenderer>();
  // Two blank shapes make the wrecked sprite recognisable by its count: the renderer is given no
  // shapes here, so finding 2 later means they were swapped in.
  h.drop->_spriteCar = {render::SpriteShape{}, render::SpriteShape{}};
  h.drop->_parSmoke = h.crate->CreateChild("Smoke")->AddComponent<render::ParticleSystem>();
  h.drop->_parBroken = h.crate->CreateChild("Bits")->AddComponent<render::ParticleSystem>();
  physics::Rigidbody2D* wheelBody = nullptr;
  engine::GameObject* wheel = s.Box("CarWheel", {3, 11}, {1, 1}, &wheelBody);
  wheel->SetActive(false);
  h.drop->_goWheel = wheel;
  h.drop->DelayTime = 0.0f;
  h.drop->Drop();
  s.Run(1.6);
  ASSERT_TRUE(h.drop->isShaked);
  EXPECT_EQ(h.drop->_spriteRendererCar->shapes.size(), 2u);
  EXPECT_TRUE(h.drop->_parSmoke->isPlaying());
  EXPECT_TRUE(h.drop->_parBroken->isPlaying());
  ASSERT_TRUE(wheel->activeSelf());
  EXPECT_GT(wheelBody->velocity().x, 5.0f);
}

TEST(DropObjectTrigger, TheFirstThingInReleasesTheDropAndHidesTheRopeOnce) {
  hazardtest::HazardScene s;
  Hanging<DropObject> h(s);
  h.drop->DelayTime = 0.5f;
  engine::GameObject* zone = s.Trigger("Zone", {20, 2}, {4, 4});
  auto* trigger = zone->AddComponent<DropObjectTrigger>();
  trigger->goDrop = h.drop;
  trigger->goRope = s.w.engine.CreateObject("Rope");
  s.Falling("Crate", {20, 4.4f});  // anything, not only the rider
  s.Run(0.3);
  ASSERT_TRUE(trigger->isPassed);
  EXPECT_FALSE(trigger->goRope->activeSelf());
  // Shown again by hand, so that a second release would be caught by hiding it once more.
  trigger->goRope->SetActive(true);
  s.Falling("Crate2", {21, 4.4f});
  s.Run(0.4);
  EXPECT_TRUE(trigger->goRope->activeSelf());
  // The 0.5 s delay is over by now, 0.7 s in; the crate may be in the air or already down and
  // kinematic, hence either answer.
  EXPECT_TRUE(h.Falling() || h.drop->isShaked);
}

TEST(DisappearOnTrigger, ThePlatformFallsOnlyOnceTheWheelHasLeftIt) {
  hazardtest::HazardScene s;
  physics::Rigidbody2D* rb = nullptr;
  engine::GameObject* platform = s.Box("Platform", {0, 0}, {6, 1}, &rb);
  rb->SetBodyType(physics::RigidbodyType2D::Kinematic);
  engine::GameObject* zone = s.Trigger("Zone", {0, 1}, {6, 2});
  zone->transform().SetParent(&platform->transform());
  auto* fall = zone->AddComponent<DisappearOnTrigger>();
  fall->rb = rb;
  s.Falling("Crate", {1, 1.2f});  // not a wheel: stays and leaves, nothing
  engine::GameObject* wheel = s.FallingWheel({-1, 1.2f});
  // Gives the wheel, whose underside starts at 0.7, time to settle on the platform's top at 0.5,
  // inside the zone; entering and resting there must not release it.
  s.Run(0.5);
  EXPECT_FALSE(fall->isDroped);
  s.MoveTo(wheel, {20, 20});
  s.Run(0.1);
  EXPECT_TRUE(fall->isDroped);
  EXPECT_EQ(rb->bodyType(), physics::RigidbodyType2D::Dynamic);
}

}  // namespace
