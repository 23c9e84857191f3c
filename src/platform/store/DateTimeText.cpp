/*
 * Converts local date-times to and from fixed-width text that keeps milliseconds and the UTC
 * offset, and refuses text that doesn't give back the same wall time.
 */
#include "platform/store/DateTimeText.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace store {

std::string FormatDateTime(const engine::DateTime& v) {
  // The sign is printed apart from the digits, so an offset of -330 minutes becomes "-05:30".
  int offset = std::abs(v.utcOffsetMinutes);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", v.year, v.month,
                     v.day, v.hour, v.minute, v.second, v.millisecond,
                     v.utcOffsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
  engine::DateTime d;
  char sign = 0;
  int offsetHours = 0;
  int offsetMinutes = 0;
  int consumed = 0;
  std::string copy(text);
  // The %n count isn't among the 10 conversions; comparing it with the length rejects trailing
  // text.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d.%3d%c%2d:%2d%n", &d.year, &d.month, &d.day,
                  &d.hour, &d.minute, &d.second, &d.millisecond, &sign, &offsetHours,
                  &offsetMinutes, &consumed) != 10 ||
      static_cast<size_t>(consumed) != copy.size() || (sign != '+' && sign != '-'))
    return std::nullopt;
  // The sign covers hours and minutes together: "-05:30" gives -330.
  d.utcOffsetMinutes = (sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
  // A real calendar date and time survives the round trip through an instant.
  if (!engine::DateTime::FromUtcMillis(d.ToUtcMillis(), d.utcOffsetMinutes).SameWallTime(d))
    return std::nullopt;
  return d;
}

}  // namespace store
