/*
 * Checks how frame time turns into fixed steps, how the scaled and real clocks part at a time
 * scale of 0, and how calendar time follows the virtual clock and the offset. The scale is set
 * through a static call, after the test has built its engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineFixture.h"
#include "platform/engine/Time.h"

namespace {

struct StepCounter : engine::ComponentOf<StepCounter> {
  int steps = 0;
  float dtInStep = 0;
  void FixedUpdate() override {
    ++steps;
    // Read inside the step, where DeltaTime must give the fixed 0.02 s and not the length of the
    // frame.
    dtInStep = engine::Time::DeltaTime();
  }
};

struct TimeCase {
  const char* name;
  float scale;
  double frame;
  int frames;
  // Frames times frame length times scale, divided by 0.02: half speed gives 60 * (1/60) * 0.5 /
  // 0.02 = 25.
  int steps;
};

class FixedSteps : public ::testing::TestWithParam<TimeCase> {};

TEST_P(FixedSteps, AccumulatorMakesSteps) {
  const TimeCase& c = GetParam();
  enginetest::VirtualEngine w;
  auto* s = w.engine.CreateObject("s")->AddComponent<StepCounter>();
  engine::Time::SetTimeScale(c.scale);
  for (int i = 0; i < c.frames; ++i) w.Frame(c.frame);
  EXPECT_EQ(s->steps, c.steps);
  // Without a step dtInStep keeps its initial 0, so the frozen case has no value to compare.
  if (c.steps > 0) {
    EXPECT_FLOAT_EQ(s->dtInStep, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedSteps,
    ::testing::Values(TimeCase{"SixtyFpsForOneSecond", 1, 1.0 / 60, 60, 50},
                      TimeCase{"HalfSpeed", 0.5f, 1.0 / 60, 60, 25},
                      TimeCase{"FrozenTime", 0, 1.0 / 60, 600, 0},
                      // A 5 s stall counts as a third of a second: 16 steps, not 250.
                      TimeCase{"StallIsCapped", 1, 5.0, 1, 16}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(Time, ScaledAndRealClocks) {
  enginetest::VirtualEngine w;
  w.Run(1);
  engine::Time::SetTimeScale(0);
  w.Run(1);
  EXPECT_NEAR(engine::Time::TimeSinceStart(), 1.0, 1e-3);
  EXPECT_NEAR(engine::Time::UnscaledTime(), 2.0, 1e-3);
  EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 2.0, 1e-3);
  EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
  EXPECT_NEAR(engine::Time::UnscaledDeltaTime(), 1.0 / 60, 1e-6);
  // Two runs of 60 frames: frames are counted even while scaled time stands still.
  EXPECT_EQ(engine::Time::FrameCount(), 120);
}

TEST(DateTime, LocalCalendarFollowsOffsetAndVirtualClock) {
  enginetest::VirtualEngine w;
  // 2024-02-28 23:59:30 at UTC+8.
  w.date.SetLocal({2024, 2, 28, 23, 59, 30, 0, 480});
  w.clock.Advance(60);
  engine::DateTime now = w.date.Now();
  EXPECT_EQ(now.ToString(), "2024-02-29 00:00:30") << "a leap day";
  EXPECT_EQ(now.DayOfYear(), 60);
  w.date.SetOffsetMinutes(0);
  // The instant stays the same; dropping the offset of 480 minutes moves the calendar back eight
  // hours, over midnight.
  EXPECT_EQ(w.date.Now().ToString(), "2024-02-28 16:00:30");
  engine::DateTime parsed;
  ASSERT_TRUE(engine::DateTime::Parse("2024-12-31 23:59:59", parsed));
  EXPECT_EQ(parsed.NextMidnight().ToString(), "2025-01-01 00:00:00");
  EXPECT_FALSE(engine::DateTime::Parse("2023-02-29 00:00:00", parsed));
  EXPECT_FALSE(engine::DateTime::Parse("garbage", parsed));
}

}  // namespace
