#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/EventLog.h"

namespace sdk {

/// What the desktop's attribution answers once started.
struct LocalAttributionSettings {
  /// The attribution record it reports; none: it never answers (no network).
  std::optional<AttributionRecord> answer;
  /// The deferred deep link it reports after the answer; none: no deep link.
  std::optional<std::string> deepLink;
};

/// Attribution on a desktop: events and revenue records become lines of the
/// event log, {"kind":"attribution_event","token":...} and
/// {"kind":"attribution_revenue","source":...,"revenue":...,"currency":...}
/// plus "network", "ad_unit" and "placement" when given; the start becomes
/// {"kind":"attribution_start","app_token":...,"environment":...}. The
/// configured answer and deep link arrive on the main thread after the start.
/// The device identifier is the one it was made with.
class LocalAttribution final : public AttributionService {
 public:
  LocalAttribution(std::shared_ptr<EventLog> log, engine::MainThreadQueue& mainQueue,
                   std::string deviceId, LocalAttributionSettings settings = {});
  void Start(AttributionConfig config) override;
  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  void GetAdid(std::function<void(const std::string&)> answer) override;

 private:
  std::shared_ptr<EventLog> log_;
  engine::MainThreadQueue& mainQueue_;
  std::string deviceId_;
  LocalAttributionSettings settings_;
};

}  // namespace sdk
