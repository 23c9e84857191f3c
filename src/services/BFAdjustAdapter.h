#pragma once

#include <functional>
#include <string>

#include "platform/sdk/CallbackGuard.h"
#include "tracking/BFMMP.h"

namespace Brightfold::Attribution {

/// Hands the attribution SDK's device identifier to the install tracking.
class BFAdjustAdapter : public engine::ComponentOf<BFAdjustAdapter, BFMMP> {
 public:
  std::function<void(const std::string&)> onGetAttributionID;

  void CheckAndGetAttributionID(std::function<void(const std::string&)> callback) override;
  /// Passes a non-empty identifier on to `onGetAttributionID`.
  void SetAttributionIDToThirdParty(const std::string& attributionID);

 private:
  sdk::CallbackGuard guard_;
};

}  // namespace Brightfold::Attribution
