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

/// What the attribution SDK learnt about where this install came from.
struct AttributionRecord {
  std::optional<std::string> trackerName;
  std::optional<std::string> network;
};

/// How the game starts the attribution SDK, and where its answers go (on the
/// main thread).
struct AttributionConfig {
  std::string appToken;
  std::string environment;
  std::string logLevel;
  std::function<void(const AttributionRecord&)> attributionChanged;
  /// The deep link the install was made through, or none.
  std::function<void(const std::optional<std::string>&)> deferredDeeplink;
};

/// The attribution SDK: tracks events by token and ad revenue, and knows the
/// device identifier it attributes installs to.
class AttributionService {
 public:
  virtual ~AttributionService() = default;
  /// Starts attributing; answers arrive later through `config`'s callbacks.
  virtual void Start(AttributionConfig config) = 0;
  /// Records the event with this token (an empty token is passed on as is).
  virtual void TrackEvent(const std::string& token) = 0;
  /// Records one ad-revenue record.
  virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
  /// Answers the device identifier later, on the main thread.
  virtual void GetAdid(std::function<void(const std::string&)> answer) = 0;
};

}  // namespace sdk
