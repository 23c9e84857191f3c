#include "services/ServicesConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/content/LoadReport.h"
#include "platform/content/RecordReader.h"
#include "platform/engine/JsonText.h"
#include "platform/net/HttpClient.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using content::RecordReader;
using nlohmann::json;
constexpr RecordReader::Need kOptional = RecordReader::Optional;
// Network waits: a minute and a half is already longer than any player waits.
constexpr long long kMaxWaitMs = 90'000;

std::optional<json> ReadJson(const fs::path& path, std::vector<std::string>& errors) {
  std::string problem;
  std::optional<json> doc = engine::ReadJsonFileText(path, problem);
  if (!doc) errors.push_back(path.filename().string() + ": " + problem);
  return doc;
}

void ReadWaits(RecordReader& o, long& connectTimeoutMs, long& timeoutMs) {
  o.Int("connectTimeoutMs", connectTimeoutMs, 0, kMaxWaitMs, kOptional);
  o.Int("timeoutMs", timeoutMs, 0, kMaxWaitMs, kOptional);
}

void ReadServices(RecordReader& doc, const fs::path& configDir, ServicesSettings& s) {
  {
    RecordReader rc(doc, "remoteConfig", kOptional);
    rc.Text("source", s.remoteConfig.source, kOptional, true);
    ReadWaits(rc, s.remoteConfig.connectTimeoutMs, s.remoteConfig.timeoutMs);
  }
  if (!s.remoteConfig.source.empty() && !net::HttpClient::IsHttpUrl(s.remoteConfig.source) &&
      fs::path(s.remoteConfig.source).is_relative())
    s.remoteConfig.source = (configDir / s.remoteConfig.source).string();
  RecordReader up(doc, "eventUpload", kOptional);
  up.Text("url", s.eventUpload.url, kOptional, true);
  up.Int("batchSize", s.eventUpload.batchSize, 1, 10'000, kOptional);
  ReadWaits(up, s.eventUpload.connectTimeoutMs, s.eventUpload.timeoutMs);
}

void ReadTracking(RecordReader& doc, ServicesSettings& s) {
  doc.Text("trackingEndpoint", s.tracking.endpoint, kOptional, true);
  RecordReader t(doc, "tracking", kOptional);
  t.Text("bundleId", s.tracking.bundleId, kOptional, true);
  ReadWaits(t, s.tracking.connectTimeoutMs, s.tracking.timeoutMs);
}

void ReadDevice(RecordReader& doc, ServicesSettings& s) {
  RecordReader d(doc, "device", kOptional);
  d.NullableText("advertisingId", s.device.advertisingId);
  RecordReader r(d, "installReferrer", kOptional);
  sdk::InstallReferrerDetails& details = s.device.installReferrer;
  if (r.Has("error")) {
    RecordReader e(r, "error", kOptional);
    details.error.emplace();
    e.Text("message", details.error->message, kOptional, true);
    e.Int("code", details.error->responseCode, -1'000'000, 1'000'000, kOptional);
    return;
  }
  r.NullableText("install_referrer", details.installReferrer);
  r.NullableInt("click_ts", details.clickTimestampSeconds);
  r.NullableInt("install_ts", details.installBeginTimestampSeconds);
}

void ReadNotifications(RecordReader& doc, ServicesSettings& s) {
  using P = sdk::PermissionStatus;
  const std::map<std::string, P> permissions{
      {"granted", P::Allowed}, {"denied", P::Denied}, {"pending", P::Pending}};
  s.notifications.permission = P::Allowed;
  RecordReader n(doc, "notifications", kOptional);
  n.Choice("permission", permissions, s.notifications.permission, kOptional);
}

void ReadAttribution(RecordReader& doc, ServicesSettings& s) {
  doc.TextMap("tokens", s.attributionTokens, kOptional);
  doc.Text("appToken", s.appToken, kOptional, true);
  doc.Text("environment", s.environment, kOptional, true);
  doc.Text("logLevel", s.logLevel, kOptional, true);
  RecordReader answer(doc, "localAnswer", kOptional);
  if (!answer.present()) return;  // null: the local attribution answers nothing
  sdk::AttributionRecord record;
  answer.NullableText("trackerName", record.trackerName);
  answer.NullableText("network", record.network);
  s.localAttribution.answer = record;
}

}  // namespace

std::optional<ServicesSettings> ServicesSettings::Load(const ServicesConfig& config,
                                                       std::vector<std::string>& errors) {
  size_t before = errors.size();
  fs::path configDir = fs::path(config.assetsDir) / "config";
  ServicesSettings s;
  for (const char* name : {"services.json", "attribution.json"}) {
    std::optional<json> doc = ReadJson(configDir / name, errors);
    if (!doc) continue;
    content::LoadReport report(name);
    {
      RecordReader root(*doc, "", report);
      if (name == std::string("services.json")) {
        ReadServices(root, configDir, s);
        ReadTracking(root, s);
        ReadDevice(root, s);
        ReadNotifications(root, s);
      } else {
        ReadAttribution(root, s);
      }
    }
    errors.insert(errors.end(), report.errors().begin(), report.errors().end());
  }
  if (config.remoteConfigSource) s.remoteConfig.source = *config.remoteConfigSource;
  if (config.trackingEndpoint) s.tracking.endpoint = *config.trackingEndpoint;
  if (config.caFile) s.tracking.caFile = *config.caFile;
  s.localAttribution.deepLink = config.deepLink;
  // An install through a campaign's link is that campaign's, as the real SDK
  // reports it, not the organic answer a plain install gets: else the first
  // answer marks the player organic before the link arrives.
  if (config.deepLink)
    s.localAttribution.answer = sdk::AttributionRecord{"deeplink::campaign", "deeplink"};
  s.notifications.openedFrom = config.openedFromNotification;
  if (errors.size() != before) return std::nullopt;
  return s;
}

}  // namespace services
