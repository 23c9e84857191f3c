#pragma once

#include <cstdint>
#include <memory>
#include <random>

#include "platform/engine/Component.h"
#include "services/NotificationConfig.h"

namespace services {

/// At every start: cancels the reminders scheduled before and schedules one
/// a day for the next 30 days around the hour the game was opened, each with
/// a text drawn at random; logs "open_by_notice" when the game was opened
/// from one.
class NotificationManager : public engine::ComponentOf<NotificationManager> {
 public:
  static constexpr int kDays = 30;

  std::shared_ptr<const NotificationConfig> _data;

  NotificationManager() = default;
  explicit NotificationManager(std::shared_ptr<const NotificationConfig> data)
      : _data(std::move(data)) {}

  /// The UTC instant of local midnight today + `delayDay` days + `hourTarget`
  /// hours (an hour outside 0..23 moves into the neighbouring day).
  int64_t GetFireTime(int delayDay, int hourTarget) const;

  void Start() override;

 private:
  void ScheduleNotification();
  void SendNotification(int64_t fireTimeUtcMillis);
  engine::Routine IE_WaitForLogEvent();

  std::mt19937 random_{std::random_device{}()};
};

}  // namespace services
