#include <gtest/gtest.h>

#include "level/HazardScene.h"
#include "level/mechanisms/Spring.h"
#include "level/mechanisms/SpringFixed.h"
#include "platform/render/WorldText.h"

namespace {

/// A solid pad under the rider's jump marker, which rests on it.
struct Pad {
  explicit Pad(hazardtest::HazardScene& scene) : s(scene) {
    pad = s.Box("Pad", {0, 0}, {6, 1});
    s.Body(s.bike)->SetGravityScale(1.0f);
    s.MoveTo(s.bike, {0, 1.0f});
  }
  /// How many launches the marker received: each one leaves it rising fast.
  int CountLaunches(double seconds) {
    int launches = 0;
    bool rising = false;
    s.MoveTo(s.bike, {0, 1.0f});
    for (int i = 0; i < static_cast<int>(seconds * 50); ++i) {
      s.Step();
      bool fast = s.Body(s.bike)->velocity().y > 5.0f;
      launches += fast && !rising;
      rising = fast;
      if (s.bike->transform().position().y > 3.0f) s.MoveTo(s.bike, {0, 1.0f});
    }
    return launches;
  }
  hazardtest::HazardScene& s;
  engine::GameObject* pad = nullptr;
};

TEST(Spring, ThrowsTheRiderOncePerPopEveryTwoSecondsAndSquashesBack) {
  hazardtest::HazardScene s;
  Pad p(s);
  auto* spring = p.pad->AddComponent<Spring>();
  spring->Force = 20.0f;
  spring->StartValue = 1.0f;
  spring->EndValue = 1.6f;
  EXPECT_EQ(p.CountLaunches(1.9), 0);
  EXPECT_EQ(p.CountLaunches(0.3), 1);  // popped at 2 s
  EXPECT_NEAR(p.pad->transform().localScale().y, 1.6f, 0.15f);
  EXPECT_EQ(p.CountLaunches(4.0), 2);  // at 4 s and 6 s, not on every step
  s.Run(1.7);
  EXPECT_NEAR(p.pad->transform().localScale().y, 1.0f, 0.05f);
}

TEST(Spring, APartWithoutTheJumpMarkerIsNotThrown) {
  hazardtest::HazardScene s;
  engine::GameObject* pad = s.Box("Pad", {0, 0}, {6, 1});
  auto* spring = pad->AddComponent<Spring>();
  spring->Force = 20.0f;
  s.Body(s.leg)->SetGravityScale(1.0f);
  s.MoveTo(s.leg, {0, 1.0f});
  s.Run(2.2);
  EXPECT_LT(s.Body(s.leg)->velocity().y, 1.0f);
  EXPECT_FALSE(spring->isAddForce);
}

TEST(SpringFixed, CountsDownOnItsTextAndLaunchesOnlyInTheTenthAfterEachFire) {
  hazardtest::HazardScene s;
  Pad p(s);
  auto* text = p.pad->CreateChild("Time")->AddComponent<render::WorldText>();
  auto* spring = p.pad->AddComponent<SpringFixed>();
  spring->txtTime = text;
  spring->Force = 20.0f;
  s.Step();  // the countdown starts at 0: the first fire is on the next step
  EXPECT_EQ(text->text, "0.00");
  EXPECT_EQ(p.CountLaunches(0.06), 1);
  EXPECT_TRUE(spring->isWait);
  for (int i = 0; i < 10 && spring->isWait; ++i) s.Step();
  EXPECT_FALSE(spring->isAddForce);
  s.Step();
  EXPECT_EQ(text->text, "1.00");
  s.Run(0.5);
  EXPECT_EQ(text->text, "0.50");
  // Resting on it between fires gives nothing; the next fire is one second
  // after the window closed.
  EXPECT_EQ(p.CountLaunches(0.4), 0);
  EXPECT_EQ(p.CountLaunches(0.3), 1);
}

TEST(SpringFixed, TheCountdownTruncatesToHundredths) {
  const std::pair<float, const char*> cases[] = {
      {0.57f, "0.57"}, {1.0f, "1.00"}, {0.999f, "0.99"}, {0.0f, "0.00"}, {2.345f, "2.34"}};
  for (auto [seconds, shown] : cases) EXPECT_EQ(SpringFixed::Countdown(seconds), shown) << seconds;
}

}  // namespace
