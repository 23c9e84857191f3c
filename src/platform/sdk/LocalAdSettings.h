#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// How a local ad SDK behaves, standing in for a real SDK in test mode. The app
/// fills it from its ad configuration and the command line.
struct LocalAdSettings {
  /// Real seconds from a start-up request to its answer.
  double initLatencySeconds = 0.2;
  /// Real seconds from a load request to its answer.
  double loadLatencySeconds = 1.0;
  /// Chance that a load that did not fail returns an ad (else "no fill").
  double fillRate = 1.0;
  /// Chance that a load fails with a network error.
  double loadErrorRate = 0.0;
  /// Chance that showing a ready full-screen ad fails to display it.
  double displayFailRate = 0.0;
  /// Real seconds a rewarded test ad plays before it grants its reward and can
  /// be closed.
  double rewardedPlaySeconds = 5.0;
  /// Without a window nobody presses close: a full-screen test ad closes by
  /// itself after this many real seconds (never before it completes).
  double headlessCloseSeconds = 3.0;
  bool headless = false;
  /// Seed of the random outcomes, so a run can be repeated.
  uint32_t seed = 1;
  /// Revenue reported per impression, in US dollars.
  double revenuePerImpression = 0.0015;
  /// Name reported as the serving network.
  std::string networkName = "Local Test Network";
  /// Pixels per density-independent unit of the local screen.
  float screenDensity = 1.5f;
};

}  // namespace sdk
