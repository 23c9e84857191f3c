#pragma once

#include <memory>

#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/EventLog.h"

namespace sdk {

/// Analytics on a desktop: each event and user property becomes a line of the
/// event log: {"kind":"event","name":...,"params":[[name,value],...]} with
/// doubles as JSON numbers and everything else as text, or
/// {"kind":"user_property","name":...,"value":...}.
class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace sdk
