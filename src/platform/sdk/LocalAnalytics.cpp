/*
 * Turns analytics calls into event log entries and answers the instance id through the main-thread
 * queue.
 */
#include "platform/sdk/LocalAnalytics.h"

namespace sdk {

void LocalAnalytics::LogEvent(const std::string& name,
                              const std::vector<AnalyticsParameter>& parameters) {
  // Starting from array() makes an event without parameters log an empty list instead of null.
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const AnalyticsParameter& p : parameters) {
    nlohmann::ordered_json value;
    // The generic visitor keeps each alternative's own JSON type, so a double stays a number.
    std::visit([&value](const auto& v) { value = v; }, p.value);
    params.push_back(nlohmann::ordered_json::array({p.name, value}));
  }
  log_->Append("event", {{"name", name}, {"params", params}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  log_->Append("user_property", {{"name", name}, {"value", value}});
}

void LocalAnalytics::GetAppInstanceIdAsync(std::function<void(const std::string&)> answer) {
  if (!answer) return;
  mainQueue_.Post([answer = std::move(answer), id = instanceId_] { answer(id); });
}

}  // namespace sdk
