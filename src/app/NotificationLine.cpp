/*
 * Turns a scheduled reminder into an ordered JSON object, with its UTC fire time written as local
 * time plus offset. The ordered type keeps the fields as they are added.
 */
#include "app/NotificationLine.h"

#include <fmt/format.h>

#include <cstdlib>

namespace app {
namespace {

std::string Iso8601(int64_t utcMillis, const engine::DateTimeSource& clock) {
  // The offset is asked for the fire time, not for now, as daylight saving may change it in
  // between.
  int offset = clock.UtcOffsetMinutes(utcMillis);
  engine::DateTime t = engine::DateTime::FromUtcMillis(utcMillis, offset);
  // The sign is written apart from the absolute parts: -210 minutes gives "-03:30".
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", t.year, t.month, t.day,
                     t.hour, t.minute, t.second, offset < 0 ? '-' : '+', std::abs(offset) / 60,
                     std::abs(offset) % 60);
}

}  // namespace

nlohmann::ordered_json NotificationLine(const sdk::ScheduledNotification& n,
                                        const engine::DateTimeSource& clock) {
  nlohmann::ordered_json line;
  line["id"] = n.id;
  line["fire_at"] = Iso8601(n.request.fireAtUtcMillis, clock);
  line["title"] = n.request.title;
  line["text"] = n.request.text;
  line["data"] = n.request.intentData ? nlohmann::ordered_json(*n.request.intentData) : nullptr;
  return line;
}

}  // namespace app
