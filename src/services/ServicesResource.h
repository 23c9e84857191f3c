#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "services/NotificationConfig.h"
#include "services/RemoteVariableInfoSO.h"
#include "services/ServicesConfig.h"

namespace services {

/// The "Services" resource: a template carrying `FirebaseManager`,
/// `RemoteConfigControl` (with the remote defaults), `AnalyticsManager`,
/// `AdjustManager` (with its tokens and start settings), the reminders
/// (`NotificationHelper`, `NotificationManager` with its texts) and the
/// install tracking (`BFServices`, `BFFirebase`), each once for the whole run.
class ServicesResource {
 public:
  static constexpr const char* kName = "Services";
  /// Null, with `error` set, when the tokens do not fit `AdjustManager`.
  static std::unique_ptr<engine::GameObject> Build(
      std::shared_ptr<RemoteVariableInfoSO> remoteDefaults, const ServicesSettings& settings,
      std::shared_ptr<const NotificationConfig> reminders, std::string* error);
};

}  // namespace services
