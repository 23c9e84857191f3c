#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"

namespace Brightfold::Attribution {

/// The adapter base through which install tracking asks an attribution SDK
/// for its identifier of this device. The base knows no SDK: it never answers.
class BFMMP : public engine::ComponentOf<BFMMP> {
 public:
  /// Later calls `callback` with the attribution identifier.
  virtual void CheckAndGetAttributionID(std::function<void(const std::string&)> callback);
};

}  // namespace Brightfold::Attribution
