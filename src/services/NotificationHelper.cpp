/*
 * Wraps the platform notification service, which is looked up afresh on each call and may be
 * absent. Initialize sets up the channel and then starts the permission coroutine, whose request
 * is kept so that IsPermissionGranted can read its status later. Without a service most calls
 * quietly do nothing, but SendNotification throws, so its callers must be ready to catch.
 */
#include "services/NotificationHelper.h"

#include <stdexcept>

#include "platform/engine/DateTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"

namespace services {

void NotificationHelper::Awake() {
  Instance.Set(this);
}

sdk::NotificationService* NotificationHelper::Service() {
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  return registry ? registry->notifications() : nullptr;
}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
  sdk::NotificationService* service = Service();
  if (!service) return;
  // The service keeps its rows in the save store, which another process may
  // hold locked: the game goes on without its reminders.
  try {
    if (!initialized_) {
      service->RegisterChannel({channelID, "Default Channel", "Generic notifications",
                                sdk::NotificationImportance::High});
      // Set only after registration returns; if that throws, the flag stays false and a later
      // Initialize tries again. The cancel step below is then skipped too.
      initialized_ = true;
    }
    if (cancelPendingNotifications) service->CancelAllScheduled();
  } catch (const std::exception& e) {
    engine::Log::Errorf("Notifications: the channel could not be set up: {}", e.what());
  }
  // Reached even when the channel setup failed, because the error is caught above.
  RequestPermision(nullptr);
}

void NotificationHelper::RequestPermision(
    std::function<void(sdk::PermissionStatus)> completeMethod) {
  StartCoroutine(RequestNotificationPermission(std::move(completeMethod)),
                 "RequestNotificationPermission");
}

engine::Routine NotificationHelper::RequestNotificationPermission(
    std::function<void(sdk::PermissionStatus)> completeMethod) {
  sdk::NotificationService* service = Service();
  // With no service the coroutine ends here and completeMethod is never called.
  if (!service) co_return;
  request_ = service->RequestPermission();
  // The local copy keeps this coroutine on its own request, and keeps that request alive, if
  // another call replaces request_ during the wait.
  std::shared_ptr<sdk::PermissionRequest> request = request_;
  while (request->Status() == sdk::PermissionStatus::Pending) co_await engine::NextFrame();
  if (completeMethod) completeMethod(request->Status());
}

bool NotificationHelper::IsPermissionGranted() const {
  return request_ && request_->Status() == sdk::PermissionStatus::Allowed;
}

int NotificationHelper::SendNotification(const std::string& title, const std::string& text,
                                         std::chrono::milliseconds timeDelayFromNow,
                                         const std::optional<std::string>& smallIcon,
                                         const std::optional<std::string>& largeIcon,
                                         const std::optional<std::string>& customData,
                                         std::optional<std::chrono::milliseconds> repeatInterval) {
  sdk::NotificationService* service = Service();
  engine::Engine* engine = gameObject().engine();
  if (!service || !engine) throw std::runtime_error("no notification service");
  sdk::NotificationRequest n;
  n.title = title;
  n.text = text;
  if (repeatInterval) n.repeatIntervalMillis = repeatInterval->count();
  // A large icon is passed on only together with a small one; given alone it is dropped.
  if (smallIcon) {
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
  }
  if (customData) n.intentData = customData;
  // The service takes an absolute UTC time: a delay of 3,600,000 ms gives the instant one hour
  // after the engine clock's current time.
  n.fireAtUtcMillis = engine->dateTime().UtcMillis() + timeDelayFromNow.count();
  return service->Schedule(n, channelID);
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() {
  sdk::NotificationService* service = Service();
  return service ? service->LastOpenedIntentData() : std::nullopt;
}

}  // namespace services
