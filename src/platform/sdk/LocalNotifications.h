#pragma once

#include <optional>
#include <string>

#include "platform/sdk/NotificationService.h"
#include "platform/store/SqliteStatement.h"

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
/// so they outlive the run as a phone's would; nothing is ever displayed.
class LocalNotifications final : public NotificationService {
 public:
  /// Creates the tables when missing; throws `store::SqliteError` on failure.
  LocalNotifications(store::SqliteDatabase& db, LocalNotificationSettings settings);

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  std::shared_ptr<PermissionRequest> RequestPermission() override;
  int Schedule(const NotificationRequest& request, const std::string& channelId) override;
  std::optional<std::string> LastOpenedIntentData() override;
  std::vector<ScheduledNotification> Scheduled() const override;

 private:
  static store::SqliteDatabase& WithTables(store::SqliteDatabase& db);
  bool Known(const std::string& channelId) const;

  store::SqliteDatabase& db_;
  LocalNotificationSettings settings_;
  store::SqliteStatement upsertChannel_;
  mutable store::SqliteStatement findChannel_;
  store::SqliteStatement clear_;
  store::SqliteStatement insert_;
  mutable store::SqliteStatement list_;
};

}  // namespace sdk
