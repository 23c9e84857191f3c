/*
 * Asks the attribution SDK for its identifier and passes each non-empty answer to the callback
 * stored last.
 */
#include "services/BFAdjustAdapter.h"

#include "platform/engine/Log.h"
#include "platform/sdk/SdkRegistry.h"

namespace Brightfold::Attribution {

void BFAdjustAdapter::CheckAndGetAttributionID(std::function<void(const std::string&)> callback) {
  // Stored before the request, so an answer delivered inside GetAdid already finds it; a later
  // call replaces it for answers still on their way.
  onGetAttributionID = std::move(callback);
  sdk::SdkRegistry* registry = sdk::SdkRegistry::Current();
  if (sdk::AttributionService* attribution = registry ? registry->attribution() : nullptr)
    attribution->GetAdid(
        guard_.Wrap([this](const std::string& id) { SetAttributionIDToThirdParty(id); }));
}

void BFAdjustAdapter::SetAttributionIDToThirdParty(const std::string& attributionID) {
  // An empty identifier ends here, so the callback isn't run for it.
  if (attributionID.empty()) return;
  engine::Log::Debug("BFSDK - BFAdjustAdapter: Found an attributionID " + attributionID);
  if (onGetAttributionID) onGetAttributionID(attributionID);
}

}  // namespace Brightfold::Attribution
