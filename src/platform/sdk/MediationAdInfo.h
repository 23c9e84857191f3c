#pragma once

#include <string>

namespace sdk {

/// What the ad-mediation SDK reports about an ad with its callbacks.
struct MediationAdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string placement;
  double revenue = 0.0;  // US dollars
};

}  // namespace sdk
