/*
 * Turns seconds into countdown texts and the local date into a day number. Both formatters split
 * the time into units first, then pick a pattern by whether a day or an hour is reached.
 * TimeUntilMidnight works out the gap between two UTC instants and hands it to TimeFormat4.
 */
#include "core/Extension.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

#include "platform/content/Strings.h"
#include "platform/engine/Engine.h"

namespace {

struct Span {
  int64_t d, h, m, s;
};

// Split after rounding to the nearest whole millisecond; the milliseconds
// themselves are dropped.
Span Split(double seconds) {
  // Rounding keeps a value just short of a whole second from losing it: 59.9996 becomes 60000 ms,
  // so one minute, while 59.9 still shows 59 seconds.
  int64_t ms = std::llround(seconds * 1000.0);
  int64_t total = ms / 1000;
  // Days are not wrapped, the smaller units are: 93784 seconds gives 1 day, 2 hours, 3 minutes and
  // 4 seconds.
  return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

}  // namespace

std::string Extension::TimeFormat3(double time) {
  if (time <= 0) return "00:00";
  Span t = Split(time);
  if (t.d >= 1) return content::Strings::Format("countdown.dh", {t.d, t.h});
  if (t.h >= 1) return fmt::format("{:02}:{:02}:{:02}", t.h, t.m, t.s);
  return fmt::format("{:02}:{:02}", t.m, t.s);
}

std::string Extension::TimeFormat4(double time) {
  if (time <= 0) return "00:00";
  Span t = Split(time);
  if (t.d >= 1) return content::Strings::Format("countdown.dhm", {t.d, t.h, t.m});
  if (t.h >= 1) return content::Strings::Format("countdown.hms", {t.h, t.m, t.s});
  return content::Strings::Format("countdown.ms", {t.m, t.s});
}

int Extension::CalculateDaysFromStartOfYear() {
  static constexpr engine::DateTime kDayOne{2024, 1, 1};
  engine::DateTime today = engine::Engine::Current().dateTime().Now();
  // The count runs on across years: 1 January 2024 is day 1 and 1 January 2025 is day 367.
  return static_cast<int>(today.LocalDays() - kDayOne.LocalDays()) + 1;
}

std::string Extension::TimeUntilMidnight() {
  const engine::DateTimeSource& clock = engine::Engine::Current().dateTime();
  int64_t now = clock.UtcMillis();
  engine::DateTime midnight =
      engine::DateTime::FromUtcMillis(now, clock.UtcOffsetMinutes(now)).NextMidnight();
  // The zone's offset at midnight itself, in case it changes before then.
  midnight.utcOffsetMinutes = clock.UtcOffsetMinutes(midnight.ToUtcMillis());
  // The difference of UTC instants is real elapsed time, also on a day of 23 or 25 hours.
  return TimeFormat4((midnight.ToUtcMillis() - now) / 1000.0);
}
