/*
 * Stands in for an attribution SDK by writing each tracked call to the event log. Start also plays
 * back the attribution answer and deep link from the settings, if present. Those callbacks and the
 * device id go through the main-thread queue, not straight from the call.
 */
#include "platform/sdk/LocalAttribution.h"

namespace sdk {

LocalAttribution::LocalAttribution(std::shared_ptr<EventLog> log,
                                   engine::MainThreadQueue& mainQueue, std::string deviceId,
                                   LocalAttributionSettings settings)
    : log_(std::move(log)),
      mainQueue_(mainQueue),
      deviceId_(std::move(deviceId)),
      settings_(std::move(settings)) {}

void LocalAttribution::Start(AttributionConfig config) {
  log_->Append("attribution_start",
               {{"app_token", config.appToken}, {"environment", config.environment}});
  // Posted before the deep link. Both lambdas hold copies, because config is gone once Start
  // returns.
  if (settings_.answer && config.attributionChanged)
    mainQueue_.Post(
        [answer = *settings_.answer, callback = config.attributionChanged] { callback(answer); });
  if (settings_.deepLink && config.deferredDeeplink)
    mainQueue_.Post(
        [link = settings_.deepLink, callback = config.deferredDeeplink] { callback(link); });
}

void LocalAttribution::TrackEvent(const std::string& token) {
  log_->Append("attribution_event", {{"token", token}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  nlohmann::ordered_json fields = {
      {"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
  // An absent optional field leaves its key out instead of writing null.
  if (record.network) fields["network"] = *record.network;
  if (record.adUnit) fields["ad_unit"] = *record.adUnit;
  if (record.placement) fields["placement"] = *record.placement;
  log_->Append("attribution_revenue", fields);
}

void LocalAttribution::GetAdid(std::function<void(const std::string&)> answer) {
  if (!answer) return;
  // Copies the id, so the posted task does not need this object.
  mainQueue_.Post([answer = std::move(answer), id = deviceId_] { answer(id); });
}

}  // namespace sdk
