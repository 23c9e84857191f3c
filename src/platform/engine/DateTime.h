#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

class Clock;

/// A local calendar date and time with the offset from UTC it was read in.
struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int utcOffsetMinutes = 0;

  /// The local date-time of a UTC instant in a zone `offsetMinutes` east of UTC.
  static DateTime FromUtcMillis(int64_t utcMillis, int offsetMinutes);
  /// The UTC instant this local date-time names.
  int64_t ToUtcMillis() const;
  /// Days since 1970-01-01 of the local date.
  int64_t LocalDays() const;
  /// Day of the year, 1 on 1 January.
  int DayOfYear() const;
  /// Local midnight that starts the next day.
  DateTime NextMidnight() const;
  /// Calendar fields compare; the offset is ignored (local wall time).
  bool SameWallTime(const DateTime& o) const;
  /// "yyyy-MM-dd HH:mm:ss" local, for logs and the save store.
  std::string ToString() const;
  /// Parses `ToString`'s form; false when malformed.
  static bool Parse(const std::string& text, DateTime& out);
};

/// Where local date and time come from. The app reads the system; tests move a
/// virtual date forward with the virtual clock and change the time zone.
class DateTimeSource {
 public:
  virtual ~DateTimeSource() = default;
  virtual int64_t UtcMillis() const = 0;
  virtual int UtcOffsetMinutes(int64_t utcMillis) const = 0;
  DateTime Now() const;
};

/// The operating system's clock and time zone.
class SystemDateTimeSource final : public DateTimeSource {
 public:
  int64_t UtcMillis() const override;
  int UtcOffsetMinutes(int64_t utcMillis) const override;
};

/// A settable date that moves with an engine clock: UTC = start + clock time.
class VirtualDateTimeSource final : public DateTimeSource {
 public:
  VirtualDateTimeSource(const Clock& clock, int64_t startUtcMillis, int offsetMinutes);
  int64_t UtcMillis() const override;
  int UtcOffsetMinutes(int64_t) const override { return offsetMinutes_; }
  /// Jumps so that the current local time reads `local` (in its own offset).
  void SetLocal(const DateTime& local);
  void SetOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }

 private:
  const Clock& clock_;
  int64_t startUtcMillis_;
  int offsetMinutes_;
};

}  // namespace engine
