#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "services/RemoteVariableInfoSO.h"

namespace services {

/// The "Services" resource: a template carrying `FirebaseManager`,
/// `RemoteConfigControl` (with the remote defaults), `AnalyticsManager` and
/// `AdjustManager` (with its tokens), each once for the whole run.
class ServicesResource {
 public:
  static constexpr const char* kName = "Services";
  /// Null, with `error` set, when the tokens do not fit `AdjustManager`.
  static std::unique_ptr<engine::GameObject> Build(
      std::shared_ptr<RemoteVariableInfoSO> remoteDefaults,
      const std::map<std::string, std::string>& attributionTokens, std::string* error);
};

}  // namespace services
