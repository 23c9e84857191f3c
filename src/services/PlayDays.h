#pragma once

#include "platform/engine/DateTime.h"

namespace services {

/// The play-day figures sent as user properties at each services start,
/// worked out from the dates kept in the save store.
struct PlayDays {
  int level = 1;       // stored "high_level" + 1
  int retention = 0;   // whole days since the first play (0 on its day of the month)
  int daysPlayed = 1;  // distinct play days, counted by day of the month

  /// Reads and updates "lastTimePlay", "firstTimePlay" and "days_played" for a
  /// start at local time `now`. Only the day of the month tells days apart.
  static PlayDays Record(const engine::DateTime& now);
  /// Whole days from `from` to `to` on the wall clock, the fraction dropped.
  static int WholeDaysBetween(const engine::DateTime& from, const engine::DateTime& to);
};

}  // namespace services
