#pragma once

#include "platform/sdk/AdNetworkTypes.h"
#include "platform/sdk/AdOutcomeScript.h"
#include "platform/sdk/LocalAdSettings.h"
#include "platform/sdk/SdkTimers.h"
#include "platform/sdk/TestAdSurface.h"

namespace sdk {

/// What the local network's ads share: the surface they draw on, the timers
/// that deliver their events, the settings and the outcome script.
class LocalNetworkContext {
 public:
  LocalNetworkContext(TestAdSurface& adSurface, SdkTimers& adTimers,
                      const LocalAdSettings& adSettings, AdOutcomeScript& adScript)
      : surface(adSurface), timers(adTimers), settings(adSettings), script(adScript) {}

  /// A fresh response for a newly loaded ad.
  NetworkResponseInfo NextResponse();
  /// What one impression pays, in micro-units of US dollars.
  NetworkAdValue PaidValue() const;
  static NetworkAdError LoadError(LoadOutcome outcome);
  /// Real seconds a full-screen ad of `kind` must play before it can close.
  double PlaySeconds(AdKind kind) const;

  TestAdSurface& surface;
  SdkTimers& timers;
  const LocalAdSettings& settings;
  AdOutcomeScript& script;

 private:
  int responses_ = 0;
};

}  // namespace sdk
