#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

enum class NotificationImportance { Low, Default, High };

/// A channel the app's notifications are posted on.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

/// One notification to schedule; the fire time is a UTC instant.
struct NotificationRequest {
  std::string title;
  std::string text;
  int64_t fireAtUtcMillis = 0;
  std::optional<std::string> smallIcon;
  std::optional<std::string> largeIcon;
  /// Carried in the launch intent; given back when the app opens from it.
  std::optional<std::string> intentData;
  std::optional<int64_t> repeatIntervalMillis;
};

/// A notification the service holds for later.
struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  NotificationRequest request;
};

enum class PermissionStatus { Pending, Allowed, Denied };

/// A permission request the player may still be answering.
class PermissionRequest {
 public:
  virtual ~PermissionRequest() = default;
  virtual PermissionStatus Status() const = 0;
};

/// The phone's local notification service.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Cancels every notification this app has scheduled.
  virtual void CancelAllScheduled() = 0;
  /// Asks the player (where the system needs it) to allow notifications.
  virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
  /// Schedules `request` on `channelId`; returns the service's identifier.
  /// Throws `std::runtime_error` when it cannot be scheduled.
  virtual int Schedule(const NotificationRequest& request, const std::string& channelId) = 0;
  /// The intent data of the notification whose tap opened the app, or none.
  virtual std::optional<std::string> LastOpenedIntentData() = 0;
  /// Everything scheduled, in firing order.
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace sdk
