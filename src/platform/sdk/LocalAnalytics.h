#pragma once

#include <memory>
#include <string>

#include "platform/engine/MainThreadQueue.h"
#include "platform/sdk/AnalyticsService.h"
#include "platform/sdk/EventLog.h"

namespace sdk {

/// Analytics on a desktop: each event and user property becomes a line of the
/// event log: {"kind":"event","name":...,"params":[[name,value],...]} with
/// doubles as JSON numbers and everything else as text, or
/// {"kind":"user_property","name":...,"value":...}. The instance identifier
/// is the one it was made with, answered on the main thread.
class LocalAnalytics final : public AnalyticsService {
 public:
  LocalAnalytics(std::shared_ptr<EventLog> log, engine::MainThreadQueue& mainQueue,
                 std::string instanceId)
      : log_(std::move(log)), mainQueue_(mainQueue), instanceId_(std::move(instanceId)) {}
  void LogEvent(const std::string& name,
                const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void GetAppInstanceIdAsync(std::function<void(const std::string&)> answer) override;

 private:
  std::shared_ptr<EventLog> log_;
  engine::MainThreadQueue& mainQueue_;
  std::string instanceId_;
};

}  // namespace sdk
