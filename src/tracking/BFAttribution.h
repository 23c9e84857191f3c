#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/net/HttpRequests.h"
#include "tracking/BFMMP.h"

namespace Brightfold {

/// Runs the install tracking reports once the services core is ready: the
/// first-open report once per install, and the attribution report until one
/// succeeds. The attribution identifier comes from the first adapter class
/// that is registered under one of the known names.
class BFAttribution : public engine::ComponentOf<BFAttribution> {
 public:
  static inline engine::InstanceSlot<BFAttribution> instance;
  /// Adapter class names, tried in this order.
  static constexpr const char* kAdapterNames[] = {
      "Brightfold.Attribution.BFAdjustAdapter", "Brightfold.Attribution.BFAppsFlyerAdapter",
      "Brightfold.Attribution.BFSingularAdapter", "Brightfold.Attribution.BFMMP"};

  bool _autoTracking = true;

  void TrackingAttribution(const std::string& firebaseAppInstanceId);
  /// Adds the first adapter found to this object; null when there is none.
  Attribution::BFMMP* initCurrentMMP();

  /// The install tracking's requests, answered on the main thread.
  net::HttpRequests& requests();

  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  // Made at the first report; a copy (a cloned object) makes its own.
  struct OwnRequests {
    OwnRequests() = default;
    OwnRequests(const OwnRequests&) {}
    OwnRequests& operator=(const OwnRequests&) { return *this; }
    std::unique_ptr<net::HttpRequests> made;
  };
  OwnRequests requests_;
};

}  // namespace Brightfold
