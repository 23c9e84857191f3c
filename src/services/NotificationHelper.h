#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/sdk/NotificationService.h"

namespace services {

/// A thin layer over the phone's notification service: the game's one
/// channel, the permission request, scheduling, and the notification that
/// opened the app.
class NotificationHelper : public engine::ComponentOf<NotificationHelper> {
 public:
  static inline engine::InstanceSlot<NotificationHelper> Instance;
  static constexpr const char* channelID = "channel_id";

  /// Registers the channel once, optionally cancels everything scheduled
  /// before, then asks for the permission.
  void Initialize(bool cancelPendingNotifications);
  /// Schedules one notification `timeDelayFromNow` from now; the service's id.
  /// Throws when the service cannot schedule it.
  int SendNotification(const std::string& title, const std::string& text,
                       std::chrono::milliseconds timeDelayFromNow,
                       const std::optional<std::string>& smallIcon,
                       const std::optional<std::string>& largeIcon,
                       const std::optional<std::string>& customData,
                       std::optional<std::chrono::milliseconds> repeatInterval = std::nullopt);
  /// The custom data of the notification that opened the app, or none.
  std::optional<std::string> AppWasOpenFromNotification();
  void RequestPermision(std::function<void(sdk::PermissionStatus)> completeMethod);
  /// The latest request was allowed (a request must have been started).
  bool IsPermissionGranted() const;

  bool initialized() const { return initialized_; }

  void Awake() override;

 private:
  engine::Routine RequestNotificationPermission(
      std::function<void(sdk::PermissionStatus)> completeMethod);
  static sdk::NotificationService* Service();

  bool initialized_ = false;
  std::shared_ptr<sdk::PermissionRequest> request_;
};

}  // namespace services
