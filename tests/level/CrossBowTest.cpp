#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/hazards/Arrow.h"
#include "level/hazards/CrossBow.h"
#include "platform/content/ComponentType.h"
#include "platform/engine/Time.h"

namespace {

/// A crossbow whose zone is a trigger at the origin and whose arrow template
/// is an inactive child.
struct Bow {
  audio::AudioClip thunk{"thunk", {}, 1.0};
  engine::GameObject* root = nullptr;
  CrossBow* bow = nullptr;

  explicit Bow(hazardtest::HazardScene& s) {
    root = s.Trigger("CrossBow", {0, 0}, {6, 6});
    bow = root->AddComponent<CrossBow>();
    physics::Rigidbody2D* rb = nullptr;
    engine::GameObject* arrow = s.Box("Arrow", {0, 20}, {0.5f, 0.1f}, &rb);
    arrow->transform().SetParent(&root->transform());
    arrow->SetActive(false);
    rb->SetGravityScale(0.0f);
    auto* a = arrow->AddComponent<Arrow>();
    a->rb = rb;
    a->clip = &thunk;
    bow->arrow = a;
    engine::GameObject* muzzle = root->CreateChild("launchPoint");
    muzzle->transform().SetPosition({30, 10});  // its arrows pass below the zone
    bow->launchPoint = &muzzle->transform();
  }
  /// Arrows shot so far (the template excluded).
  std::vector<Arrow*> Shots() const {
    std::vector<Arrow*> out;
    root->GetComponentsInChildren(out);
    return out;
  }
  /// Arrow objects there are, shot or not, the template included.
  size_t Arrows() const {
    std::vector<Arrow*> out;
    root->GetComponentsInChildren(out, true);
    return out.size();
  }
};

/// Steps until `seconds` pass, noting the time of every new arrow.
std::vector<double> ShotTimes(hazardtest::HazardScene& s, const Bow& b, double seconds,
                              double& clock) {
  std::vector<double> times;
  size_t seen = b.Shots().size();
  for (double end = clock + seconds; clock < end - 1e-9;) {
    s.Step();
    clock += 0.02;
    for (size_t n = b.Shots().size(); seen < n; ++seen) times.push_back(clock);
  }
  return times;
}

TEST(CrossBow, SixArrowsAtHalfASecondThenEveryTwoWithTheCountdownPausedOutside) {
  hazardtest::HazardScene s;
  Bow b(s);
  double clock = 0;
  s.MoveTo(s.stomach, {0, 0});
  std::vector<double> times = ShotTimes(s, b, 0.3, clock);
  EXPECT_TRUE(times.empty());
  s.MoveTo(s.stomach, {50, 500});  // out: the countdown keeps its 0.2 s
  EXPECT_TRUE(ShotTimes(s, b, 5.0, clock).empty());

  s.MoveTo(s.arm, {0, 0});  // any body part keeps it going
  double back = clock;
  times = ShotTimes(s, b, 15.0, clock);
  ASSERT_EQ(times.size(), 6u);
  EXPECT_NEAR(times[0] - back, 0.2, 0.03);
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 2.0, 0.03);
  EXPECT_TRUE(ShotTimes(s, b, 10.0, clock).empty()) << "six in all";
}

TEST(CrossBow, TheFirstPartOutStopsItAndShootByNameIsOutsideTheCount) {
  hazardtest::HazardScene s;
  Bow b(s);
  s.MoveTo(s.arm, {0, 0});
  s.MoveTo(s.leg, {1, 0});
  s.Step();
  s.MoveTo(s.leg, {0, 500});
  s.Step();
  EXPECT_FALSE(b.bow->isFiring) << "parts are not counted";

  const content::Operation* shoot = content::FieldsOf<CrossBow>().FindOperation("Shoot");
  ASSERT_NE(shoot, nullptr);
  shoot->call(*b.bow, "");
  ASSERT_EQ(b.Shots().size(), 1u);
  EXPECT_EQ(b.bow->MaxShootCount, 6);
  engine::Transform& shot = b.Shots()[0]->transform();
  EXPECT_EQ(shot.position(), (engine::Vec2{30, 10})) << "at the launch point";
  EXPECT_EQ(shot.parent(), &b.root->transform()) << "beside the template";
}

// A shot in play makes nothing: the counted arrows are made when the level
// starts and wait, inactive, beside the template; only shots past the count
// make their arrow then.
TEST(CrossBow, MakesItsCountedArrowsAtTheStartAndAShotSetsOneLoose) {
  hazardtest::HazardScene s;
  Bow b(s);
  s.Step();
  ASSERT_EQ(b.Arrows(), 7u);
  EXPECT_TRUE(b.Shots().empty());
  double clock = 0;
  s.MoveTo(s.stomach, {0, 0});
  ASSERT_EQ(ShotTimes(s, b, 15.0, clock).size(), 6u);
  EXPECT_EQ(b.Arrows(), 7u);
  b.bow->Shoot();
  EXPECT_EQ(b.Shots().size(), 7u);
  EXPECT_EQ(b.Arrows(), 8u);
}

TEST(Arrow, FliesDownLeftAfterPointTwoRealSecondsAndSoundsOnItsFirstHitOfAPart) {
  hazardtest::HazardScene s;
  Bow b(s);
  b.bow->Shoot();
  Arrow* arrow = b.Shots()[0];
  engine::Time::SetTimeScale(0.0f);  // the delay runs on real time
  s.w.Run(0.15);
  EXPECT_EQ(arrow->rb->velocity(), (engine::Vec2{0, 0}));
  s.w.Run(0.1);
  engine::Vec2 v = arrow->rb->velocity();
  EXPECT_LT(v.x, -1.0f);
  EXPECT_FLOAT_EQ(v.x, v.y) << "45 degrees whatever the bow's facing";
  engine::Time::SetTimeScale(1.0f);

  s.MoveTo(&arrow->gameObject(), {30, 30});
  arrow->rb->SetVelocity({0, -20});
  s.MoveTo(s.leg, {30, 28});
  s.Step(5);
  EXPECT_TRUE(arrow->isSoundPlayed);
  EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&b.thunk});
  s.MoveTo(&arrow->gameObject(), {30, 32});
  arrow->rb->SetVelocity({0, -20});
  s.Step(5);
  EXPECT_EQ(s.Sounding(), std::vector<const audio::AudioClip*>{&b.thunk}) << "once only";
}

}  // namespace
