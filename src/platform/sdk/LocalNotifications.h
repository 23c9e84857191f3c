#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/NotificationService.h"

namespace store {
class SqliteDatabase;
}

namespace sdk {

/// How the desktop's notification service behaves.
struct LocalNotificationSettings {
  /// The answer every permission request gets (Pending: never answered).
  PermissionStatus permission = PermissionStatus::Allowed;
  /// The intent data of the notification the app was "opened from".
  std::optional<std::string> openedFrom;
};

/// Notifications on a desktop: channels and scheduled notifications are rows
/// of the save database (tables "notification_channels" and "notifications"),
/// so they outlive the run as a phone's would; nothing is ever displayed. The
/// save store owns the database: once it has closed, every call throws.
class LocalNotifications final : public NotificationService {
 public:
  /// Creates the tables when missing; throws `store::SqliteError` on failure.
  LocalNotifications(std::weak_ptr<store::SqliteDatabase> db, LocalNotificationSettings settings);

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  std::shared_ptr<PermissionRequest> RequestPermission() override;
  int Schedule(const NotificationRequest& request, const std::string& channelId) override;
  std::optional<std::string> LastOpenedIntentData() override;
  std::vector<ScheduledNotification> Scheduled() const override;

 private:
  /// The database for one call; throws when the save store has closed.
  std::shared_ptr<store::SqliteDatabase> Database() const;
  bool Known(store::SqliteDatabase& db, const std::string& channelId) const;

  std::weak_ptr<store::SqliteDatabase> db_;
  LocalNotificationSettings settings_;
};

}  // namespace sdk
