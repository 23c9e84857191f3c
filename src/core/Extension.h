#pragma once

#include <string>

/// Countdown texts and day numbers on the device's local clock and time zone
/// (the engine's date-time source).
class Extension {
 public:
  /// Digital countdown: "00:00" when `time` <= 0, "2d 5h" from a day,
  /// "01:05:09" from an hour, else "04:07".
  static std::string TimeFormat3(double time);
  /// Unit countdown: "00:00" when `time` <= 0, "2d 05h 09m" (two-digit days
  /// from ten) from a day, "02小时 02分钟 02秒" from an hour, else "05m 09s".
  static std::string TimeFormat4(double time);
  /// Today's day number: whole local days since 1 January 2024, plus 1.
  static int CalculateDaysFromStartOfYear();
  /// `TimeFormat4` of the time left until the next local midnight.
  static std::string TimeUntilMidnight();
};
