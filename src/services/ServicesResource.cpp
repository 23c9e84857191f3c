/*
 * Assembles the services object by adding its components in a fixed order and passing the start
 * settings to `AdjustManager`. The caller owns the finished object and gets either all of it or
 * null.
 */
#include "services/ServicesResource.h"

#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/NotificationHelper.h"
#include "services/NotificationManager.h"
#include "services/RemoteConfigControl.h"
#include "tracking/BFFirebase.h"
#include "tracking/BFServices.h"

namespace services {

std::unique_ptr<engine::GameObject> ServicesResource::Build(
    std::shared_ptr<RemoteVariableInfoSO> remoteDefaults, const ServicesSettings& settings,
    std::shared_ptr<const NotificationConfig> reminders, std::string* error) {
  auto resource = std::make_unique<engine::GameObject>(kName);
  resource->AddComponent<FirebaseManager>();
  resource->AddComponent<RemoteConfigControl>(std::move(remoteDefaults));
  resource->AddComponent<AnalyticsManager>();
  auto* adjust = resource->AddComponent<AdjustManager>();
  // Rejected tokens end the build here, before the later components are added. Returning destroys
  // the partly built object, and `error` is handed to `SetTokens` to receive the reason.
  if (!adjust->SetTokens(settings.attributionTokens, error)) return nullptr;
  adjust->appToken = settings.appToken;
  adjust->environment = settings.environment;
  adjust->logLevel = settings.logLevel;
  resource->AddComponent<NotificationHelper>();
  resource->AddComponent<NotificationManager>(std::move(reminders));
  resource->AddComponent<Brightfold::BFServices>();
  resource->AddComponent<Brightfold::BFFirebase>();
  return resource;
}

}  // namespace services
