#pragma once

#include <memory>
#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/EventLog.h"

namespace sdk {

/// Attribution on a desktop: events and revenue records become lines of the
/// event log, {"kind":"attribution_event","token":...} and
/// {"kind":"attribution_revenue","source":...,"revenue":...,"currency":...}
/// plus "network", "ad_unit" and "placement" when given. The device identifier
/// is the one it was made with, answered on the main thread.
class LocalAttribution final : public AttributionService {
 public:
  LocalAttribution(std::shared_ptr<EventLog> log, engine::MainThreadQueue& mainQueue,
                   std::string deviceId);
  void TrackEvent(const std::string& token) override;
  void TrackAdRevenue(const AdRevenueRecord& record) override;
  void GetAdid(std::function<void(const std::string&)> answer) override;

  /// This install's device identifier, kept in `dataDir`/attribution_device_id
  /// (32 hexadecimal digits, made on first use).
  static std::string DeviceIdIn(const std::string& dataDir);

 private:
  std::shared_ptr<EventLog> log_;
  engine::MainThreadQueue& mainQueue_;
  std::string deviceId_;
};

}  // namespace sdk
