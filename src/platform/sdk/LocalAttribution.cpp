#include "platform/sdk/LocalAttribution.h"

#include <filesystem>
#include <fstream>
#include <random>

#include <fmt/format.h>

namespace sdk {

LocalAttribution::LocalAttribution(std::shared_ptr<EventLog> log,
                                   engine::MainThreadQueue& mainQueue, std::string deviceId)
    : log_(std::move(log)), mainQueue_(mainQueue), deviceId_(std::move(deviceId)) {}

void LocalAttribution::TrackEvent(const std::string& token) {
  log_->Append("attribution_event", {{"token", token}});
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
  nlohmann::ordered_json fields = {
      {"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
  if (record.network) fields["network"] = *record.network;
  if (record.adUnit) fields["ad_unit"] = *record.adUnit;
  if (record.placement) fields["placement"] = *record.placement;
  log_->Append("attribution_revenue", fields);
}

std::string LocalAttribution::DeviceIdIn(const std::string& dataDir) {
  std::filesystem::path path = std::filesystem::path(dataDir) / "attribution_device_id";
  std::string id;
  if (std::ifstream in(path); in >> id && id.size() == 32) return id;
  std::random_device random;
  id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::ofstream(path) << id << '\n';
  return id;
}

void LocalAttribution::GetAdid(std::function<void(const std::string&)> answer) {
  if (!answer) return;
  mainQueue_.Post([answer = std::move(answer), id = deviceId_] { answer(id); });
}

}  // namespace sdk
