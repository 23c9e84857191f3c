/*
 * Holds shared event names, so that callers send the same spelling each time; changing a value
 * starts a differently named event in the analytics data.
 */
#pragma once

namespace services {

/// Names of the standard analytics events.
struct AnalyticsEvent {
  static constexpr const char* LEVEL_START = "level_start";
  static constexpr const char* LEVEL_COMPLETE = "level_complete";
  static constexpr const char* LEVEL_FAIL = "level_fail";
  static constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
  static constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
};

}  // namespace services
