#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdk {

/// An ad-revenue record for the attribution SDK.
struct AdRevenueRecord {
  std::string source;  // e.g. "applovin_max_sdk", "admob_sdk"
  double revenue = 0.0;
  std::string currency;
  std::optional<std::string> network;
  std::optional<std::string> adUnit;
  std::optional<std::string> placement;
};

/// The attribution SDK: tracks events by token and ad revenue, and knows the
/// device identifier it attributes installs to.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  /// Records the event with this token (an empty token is passed on as is).
  virtual void TrackEvent(const std::string& token) = 0;
  /// Records one ad-revenue record.
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  /// Answers the device identifier later, on the main thread.
  virtual void GetAdid(std::function<void(const std::string&)> answer) = 0;
};

}  // namespace sdk
