/*
 * Replaces the pending reminders at each start and reports when the app was opened from one. Start
 * initialises the helper, launches the logging coroutine and then schedules one reminder per day.
 * Each fire time is worked out in local time, converted to UTC and handed to the helper as a
 * delay. The index of the drawn text travels as custom data and comes back as the "notice"
 * parameter of the analytics event.
 */
#include "services/NotificationManager.h"

#include <chrono>
#include <exception>
#include <string>

#include "platform/content/Strings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/NotificationHelper.h"

namespace services {
namespace {
// A reminder's text named by a string-table id is shown in the player's language when it
// is scheduled; any other text is shown as written.
std::string Shown(const std::string& text) {
  return content::Strings::Find(text).value_or(text);
}

constexpr int64_t kDayMillis = 86'400'000;
constexpr int64_t kHourMillis = 3'600'000;

/// The hour offset of day d: +1, -1, +2, -2 in turn.
int HourOffset(int day) {
  // Day 1 gives +1 and day 4 gives 4 % 4 = 0, which falls to the default, -2.
  switch (day % 4) {
    case 1:
      return 1;
    case 2:
      return -1;
    case 3:
      return 2;
    default:
      return -2;
  }
}

}  // namespace

void NotificationManager::Start() {
  if (!NotificationHelper::Instance) return;
  // Must run before ScheduleNotification: it cancels everything pending, which would otherwise
  // include the new reminders.
  NotificationHelper::Instance->Initialize(true);
  StartCoroutine(IE_WaitForLogEvent(), "IE_WaitForLogEvent");
  ScheduleNotification();
}

int64_t NotificationManager::GetFireTime(int delayDay, int hourTarget) const {
  const engine::DateTimeSource& clock = gameObject().engine()->dateTime();
  engine::DateTime now = clock.Now();
  // Local wall-clock milliseconds. Opened at hour 23, day 1 asks for hour 24, which comes out as
  // 00:00 of day 2.
  int64_t wall = (now.LocalDays() + delayDay) * kDayMillis + hourTarget * kHourMillis;
  // Today's offset gives only a first estimate; the offset in force at that instant gives the
  // result, so the local hour survives a clock change. With +60 minutes now and +120 then, 10:00
  // local is first guessed as 09:00 UTC and returned as 08:00 UTC.
  int64_t guess = wall - int64_t{now.utcOffsetMinutes} * 60'000;
  return wall - int64_t{clock.UtcOffsetMinutes(guess)} * 60'000;
}

void NotificationManager::ScheduleNotification() {
  int hour = gameObject().engine()->dateTime().Now().hour;
  for (int day = 1; day <= kDays; ++day) SendNotification(GetFireTime(day, hour + HourOffset(day)));
}

void NotificationManager::SendNotification(int64_t fireTimeUtcMillis) {
  try {
    // Also protects the draw below, where size() - 1 would wrap around for an empty list. Throwing
    // inside the try turns it into a log line, so the loop over the days carries on.
    if (!_data || _data->NotiContents().empty()) throw std::runtime_error("no reminder texts");
    const auto& texts = _data->NotiContents();
    size_t i = std::uniform_int_distribution<size_t>(0, texts.size() - 1)(random_);
    int64_t now = gameObject().engine()->dateTime().UtcMillis();
    NotificationHelper::Instance->SendNotification(
        Shown(texts[i].Tittle), Shown(texts[i].Des),
        std::chrono::milliseconds(fireTimeUtcMillis - now), std::nullopt, std::nullopt,
        std::to_string(i));
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Scheduling a reminder failed: ") + e.what());
  }
}

engine::Routine NotificationManager::IE_WaitForLogEvent() {
  // Read before the wait, which has no time limit: the event is sent only once the services core
  // is ready.
  std::optional<std::string> opened =
      NotificationHelper::Instance ? NotificationHelper::Instance->AppWasOpenFromNotification()
                                   : std::nullopt;
  co_await engine::WaitUntil(
      [] { return FirebaseManager::Instance && FirebaseManager::Instance->IsInitialized(); });
  if (opened && !opened->empty() && AnalyticsManager::Instance)
    AnalyticsManager::Instance->LogEvent("open_by_notice", "notice", *opened);
}

}  // namespace services
