/*
 * Converts between UTC milliseconds and local calendar fields, and tells the current date from the
 * system or from an engine clock. Both directions pass through a count of local milliseconds,
 * which is UTC plus the offset, split into whole days and the time within the day. A source
 * supplies only an instant and an offset, and Now joins them.
 */
#include "platform/engine/DateTime.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

#include "platform/engine/Clock.h"

namespace engine {
namespace {
using namespace std::chrono;
constexpr int64_t kMsPerDay = 86'400'000;

int64_t FloorDiv(int64_t a, int64_t b) {
  // Rounds down where C++ division rounds toward zero: -1 / 86400000 gives 0, but the floor is -1,
  // which puts that instant on 31 December 1969.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

DateTime DateTime::FromUtcMillis(int64_t utcMillis, int offsetMinutes) {
  int64_t local = utcMillis + int64_t{offsetMinutes} * 60'000;
  int64_t days = FloorDiv(local, kMsPerDay);
  // With days rounded down this is never negative: local -1 gives day -1 and 86399999 ms, which
  // reads 23:59:59.999.
  int64_t msOfDay = local - days * kMsPerDay;
  year_month_day ymd{sys_days{std::chrono::days{days}}};
  DateTime d;
  d.year = static_cast<int>(ymd.year());
  d.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  d.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  d.hour = static_cast<int>(msOfDay / 3'600'000);
  d.minute = static_cast<int>(msOfDay / 60'000 % 60);
  d.second = static_cast<int>(msOfDay / 1000 % 60);
  d.millisecond = static_cast<int>(msOfDay % 1000);
  d.utcOffsetMinutes = offsetMinutes;
  return d;
}

int64_t DateTime::LocalDays() const {
  year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                     std::chrono::day{static_cast<unsigned>(day)}};
  return sys_days{ymd}.time_since_epoch().count();
}

int64_t DateTime::ToUtcMillis() const {
  int64_t local = LocalDays() * kMsPerDay + int64_t{hour} * 3'600'000 + int64_t{minute} * 60'000 +
                  int64_t{second} * 1000 + millisecond;
  // 02:00 with an offset of 120 minutes names 00:00 UTC.
  return local - int64_t{utcOffsetMinutes} * 60'000;
}

int DateTime::DayOfYear() const {
  DateTime jan1{year, 1, 1, 0, 0, 0, 0, utcOffsetMinutes};
  // 1 February is 31 days after 1 January, so it gives 32.
  return static_cast<int>(LocalDays() - jan1.LocalDays()) + 1;
}

DateTime DateTime::NextMidnight() const {
  int64_t nextDay = LocalDays() + 1;
  // Offset 0 keeps the local day count from being shifted again; the real offset is put back
  // afterwards. Counting in days carries over month and year ends.
  DateTime d = FromUtcMillis(nextDay * kMsPerDay, 0);
  d.utcOffsetMinutes = utcOffsetMinutes;
  return d;
}

bool DateTime::SameWallTime(const DateTime& o) const {
  return year == o.year && month == o.month && day == o.day && hour == o.hour &&
         minute == o.minute && second == o.second && millisecond == o.millisecond;
}

std::string DateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

bool DateTime::Parse(const std::string& text, DateTime& out) {
  DateTime d;
  char tail = 0;
  // The final %c catches trailing text: it would raise the count to 7, while text that ends early
  // gives less than 6.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%c", &d.year, &d.month, &d.day, &d.hour,
                  &d.minute, &d.second, &tail) != 6)
    return false;
  // Rejects dates that do not exist, such as 30 February. `out` is written only on success.
  year_month_day ymd{std::chrono::year{d.year}, std::chrono::month{static_cast<unsigned>(d.month)},
                     std::chrono::day{static_cast<unsigned>(d.day)}};
  if (!ymd.ok() || d.hour < 0 || d.hour > 23 || d.minute < 0 || d.minute > 59 || d.second < 0 ||
      d.second > 59)
    return false;
  out = d;
  return true;
}

DateTime DateTimeSource::Now() const {
  int64_t utc = UtcMillis();
  // The offset is asked for this very instant, because a zone's offset can change during the year.
  return DateTime::FromUtcMillis(utc, UtcOffsetMinutes(utc));
}

int64_t SystemDateTimeSource::UtcMillis() const {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemDateTimeSource::UtcOffsetMinutes(int64_t utcMillis) const {
  std::time_t t = static_cast<std::time_t>(FloorDiv(utcMillis, 1000));
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

VirtualDateTimeSource::VirtualDateTimeSource(const Clock& clock, int64_t startUtcMillis,
                                             int offsetMinutes)
    : clock_(clock), startUtcMillis_(startUtcMillis), offsetMinutes_(offsetMinutes) {}

int64_t VirtualDateTimeSource::UtcMillis() const {
  return startUtcMillis_ + static_cast<int64_t>(clock_.Now() * 1000.0);
}

void VirtualDateTimeSource::SetLocal(const DateTime& local) {
  offsetMinutes_ = local.utcOffsetMinutes;
  // Takes off the clock time already run, which UtcMillis adds back. With the clock at 5 s, the
  // start lies 5000 ms before `local`.
  startUtcMillis_ = local.ToUtcMillis() - static_cast<int64_t>(clock_.Now() * 1000.0);
}

}  // namespace engine
