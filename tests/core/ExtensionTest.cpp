/*
 * Checks the countdown texts, the day count and the time left until midnight against a table of
 * cases. Each case gives a local time, an optional change to the time zone, a call to run and the
 * text expected. The test turns the local time into a UTC instant, puts it in a TestZone and
 * builds an engine on that zone; the Extension functions take no clock, so the engine has to exist
 * when they run.
 */
#include "core/Extension.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/engine/Engine.h"

namespace {

using engine::DateTime;

/// A device clock set to a local time; its zone's offset may change at an
/// instant (a summer-time shift).
class TestZone final : public engine::DateTimeSource {
 public:
  int64_t UtcMillis() const override { return utc; }
  // The shift instant itself already has the new offset. Without a shift, the same offset holds
  // for all times.
  int UtcOffsetMinutes(int64_t at) const override {
    return shiftAt && at >= *shiftAt ? shiftedOffset : offset;
  }
  int64_t utc = 0;
  int offset = 0;
  std::optional<int64_t> shiftAt;
  int shiftedOffset = 0;
};

struct CountdownCase {
  const char* name;
  DateTime local;  // the device's local time and offset
  std::function<std::string()> run;
  std::string expected;
  std::function<void(TestZone&)> change = nullptr;  // applied before `run`
};

// Gives the number as text, so that day counts fit the same table as the formatted times.
std::string Day() {
  return std::to_string(Extension::CalculateDaysFromStartOfYear());
}

class CountdownAndDays : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownAndDays, Give) {
  const CountdownCase& c = GetParam();
  engine::VirtualClock clock;
  TestZone zone;
  zone.utc = c.local.ToUtcMillis();
  zone.offset = c.local.utcOffsetMinutes;
  // Applied after the UTC instant is fixed, so a new offset moves the local reading and not the
  // instant. For example, 23:30 at offset 0 becomes 00:30 of the next day at offset 60.
  if (c.change) c.change(zone);
  engine::Engine engine(clock, zone);
  EXPECT_EQ(c.run(), c.expected);
}

// Returns a callable instead of the text, because the table is built before any test has its
// engine.
auto F3(double t) {
  return [t] { return Extension::TimeFormat3(t); };
}
auto F4(double t) {
  return [t] { return Extension::TimeFormat4(t); };
}
// For cases that format a given number of seconds, where the date plays no part.
const DateTime kAny{2026, 6, 1};

// Format 3 rounds to the nearest millisecond and then drops the fraction: 59.9996 s becomes 60,000
// ms and shows 01:00, while 59.4 s shows 00:59. From one day on it shows days and hours only, so
// 90000 s, which is 86400 + 3600, gives 1d 1h. The day count starts at 1 on 1 January 2024 and
// runs on through the years: 2024 has 366 days, so 1 January 2025 is 367. It follows the local
// date, so 00:30 at offset 60 counts as 367 although UTC is still in 2024.
INSTANTIATE_TEST_SUITE_P(
    Table, CountdownAndDays,
    ::testing::Values(CountdownCase{"F3_Zero", kAny, F3(0), "00:00"},
                      CountdownCase{"F3_Negative", kAny, F3(-5), "00:00"},
                      CountdownCase{"F3_Tiny", kAny, F3(0.0004), "00:00"},
                      CountdownCase{"F3_SecondsRoundDown", kAny, F3(59.4), "00:59"},
                      CountdownCase{"F3_NearestMillisecond", kAny, F3(59.9996), "01:00"},
                      CountdownCase{"F3_MinutesSeconds", kAny, F3(247), "04:07"},
                      CountdownCase{"F3_OneHour", kAny, F3(3600), "01:00:00"},
                      CountdownCase{"F3_HoursPadded", kAny, F3(3909), "01:05:09"},
                      CountdownCase{"F3_DayAndHour", kAny, F3(90000), "1d 1h"},
                      CountdownCase{"F3_DaysOneDigitHour", kAny, F3(2 * 86400 + 5 * 3600), "2d 5h"},
                      CountdownCase{"F3_DaysTwoDigitHour", kAny, F3(2 * 86400 + 13 * 3600 + 59),
                                    "2d 13h"},
                      CountdownCase{"F4_Zero", kAny, F4(0), "00:00"},
                      CountdownCase{"F4_MillisecondsDropped", kAny, F4(59 * 60 + 59.6), "59m 59s"},
                      CountdownCase{"F4_MinutesSeconds", kAny, F4(309), "05m 09s"},
                      CountdownCase{"F4_Hours", kAny, F4(2 * 3600 + 2 * 60 + 2),
                                    "02小时 02分钟 02秒"},
                      CountdownCase{"F4_OneDigitDays", kAny, F4(2 * 86400 + 5 * 3600 + 9 * 60),
                                    "2d 05h 09m"},
                      CountdownCase{"F4_TenDays", kAny, F4(10 * 86400), "10d 00h 00m"},
                      CountdownCase{"Day_FirstDay", DateTime{2024, 1, 1}, Day, "1"},
                      CountdownCase{"Day_LeapDay", DateTime{2024, 2, 29, 12}, Day, "60"},
                      CountdownCase{"Day_AfterLeapDay", DateTime{2024, 3, 1}, Day, "61"},
                      CountdownCase{"Day_LastOfLeapYear", DateTime{2024, 12, 31, 23, 59, 59, 999},
                                    Day, "366"},
                      CountdownCase{"Day_NextYear", DateTime{2025, 1, 1}, Day, "367"},
                      CountdownCase{"Day_FollowsLocalNotUtc", DateTime{2025, 1, 1, 0, 30, 0, 0, 60},
                                    Day, "367"},
                      CountdownCase{"Day_ZoneChangedEastward", DateTime{2024, 12, 31, 23, 30}, Day,
                                    "367", [](TestZone& z) { z.offset = 60; }},
                      CountdownCase{"Midnight_OneMinuteBefore", DateTime{2024, 2, 28, 23, 59},
                                    Extension::TimeUntilMidnight, "01m 00s"},
                      CountdownCase{"Midnight_FirstSecondPassed",
                                    DateTime{2024, 2, 28, 23, 59, 0, 500},
                                    Extension::TimeUntilMidnight, "00m 59s"},
                      CountdownCase{"Midnight_IntoLeapDay", DateTime{2024, 2, 28, 22, 0},
                                    Extension::TimeUntilMidnight, "02小时 00分钟 00秒"},
                      CountdownCase{"Midnight_AtMidnightAWholeDayLeft", DateTime{2024, 3, 1},
                                    Extension::TimeUntilMidnight, "1d 00h 00m"},
                      CountdownCase{"Midnight_ZoneChangedWestward", DateTime{2024, 3, 1, 23, 30},
                                    Extension::TimeUntilMidnight, "01小时 30分钟 00秒",
                                    [](TestZone& z) { z.offset = -60; }},
                      CountdownCase{"Midnight_ClockShiftsBeforeMidnight",
                                    DateTime{2024, 3, 31, 1, 0, 0, 0, 60},
                                    Extension::TimeUntilMidnight, "22小时 00分钟 00秒",
                                    [](TestZone& z) {
                                      // The case starts at 01:00 local with offset 60, which is
                                      // 00:00 UTC, and the offset grows to 120 one hour later. The
                                      // next local midnight is therefore 22:00 UTC, 22 hours away,
                                      // where subtracting the local readings would give 23. The
                                      // offset has to be taken at midnight and not at the present
                                      // moment.
                                      z.shiftAt =
                                          DateTime{2024, 3, 31, 1, 0, 0, 0, 0}.ToUtcMillis();
                                      z.shiftedOffset = 120;
                                    }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
