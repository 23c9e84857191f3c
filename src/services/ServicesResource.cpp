#include "services/ServicesResource.h"

#include "services/AdjustManager.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseManager.h"
#include "services/RemoteConfigControl.h"

namespace services {

std::unique_ptr<engine::GameObject> ServicesResource::Build(
    std::shared_ptr<RemoteVariableInfoSO> remoteDefaults,
    const std::map<std::string, std::string>& attributionTokens, std::string* error) {
  auto resource = std::make_unique<engine::GameObject>(kName);
  resource->AddComponent<FirebaseManager>();
  resource->AddComponent<RemoteConfigControl>(std::move(remoteDefaults));
  resource->AddComponent<AnalyticsManager>();
  auto* adjust = resource->AddComponent<AdjustManager>();
  if (!adjust->SetTokens(attributionTokens, error)) return nullptr;
  return resource;
}

}  // namespace services
