#include "services/ServicesConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/content/SettingsObject.h"
#include "platform/engine/JsonText.h"
#include "platform/net/HttpClient.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using content::SettingsObject;
using nlohmann::json;
constexpr SettingsObject::Need kOptional = SettingsObject::Optional;
// Network waits: a minute and a half is already longer than any player waits.
constexpr double kMaxWaitMs = 90'000;

std::optional<json> ReadJson(const fs::path& path, std::vector<std::string>& errors) {
  std::string problem;
  std::optional<json> doc = engine::ReadJsonFileText(path, problem);
  if (!doc) errors.push_back(path.filename().string() + ": " + problem);
  return doc;
}

void ReadWaits(SettingsObject& o, long& connectTimeoutMs, long& timeoutMs) {
  o.Number("connectTimeoutMs", connectTimeoutMs, 0, kMaxWaitMs, kOptional);
  o.Number("timeoutMs", timeoutMs, 0, kMaxWaitMs, kOptional);
}

void ReadServices(SettingsObject& doc, const fs::path& configDir, ServicesSettings& s) {
  {
    SettingsObject rc(doc, "remoteConfig", kOptional);
    rc.Text("source", s.remoteConfig.source, kOptional, true);
    ReadWaits(rc, s.remoteConfig.connectTimeoutMs, s.remoteConfig.timeoutMs);
  }
  if (!s.remoteConfig.source.empty() && !net::HttpClient::IsHttpUrl(s.remoteConfig.source) &&
      fs::path(s.remoteConfig.source).is_relative())
    s.remoteConfig.source = (configDir / s.remoteConfig.source).string();
  SettingsObject up(doc, "eventUpload", kOptional);
  up.Text("url", s.eventUpload.url, kOptional, true);
  up.Number("batchSize", s.eventUpload.batchSize, 1, 10'000, kOptional);
  ReadWaits(up, s.eventUpload.connectTimeoutMs, s.eventUpload.timeoutMs);
}

void ReadTracking(SettingsObject& doc, ServicesSettings& s) {
  doc.Text("trackingEndpoint", s.tracking.endpoint, kOptional, true);
  SettingsObject t(doc, "tracking", kOptional);
  t.Text("bundleId", s.tracking.bundleId, kOptional, true);
  ReadWaits(t, s.tracking.connectTimeoutMs, s.tracking.timeoutMs);
}

void ReadDevice(SettingsObject& doc, ServicesSettings& s) {
  SettingsObject d(doc, "device", kOptional);
  d.NullableText("advertisingId", s.device.advertisingId);
  SettingsObject r(d, "installReferrer", kOptional);
  sdk::InstallReferrerDetails& details = s.device.installReferrer;
  if (r.Has("error")) {
    SettingsObject e(r, "error", kOptional);
    details.error.emplace();
    e.Text("message", details.error->message, kOptional, true);
    e.Number("code", details.error->responseCode, -1'000'000, 1'000'000, kOptional);
    return;
  }
  r.NullableText("install_referrer", details.installReferrer);
  r.NullableWhole("click_ts", details.clickTimestampSeconds);
  r.NullableWhole("install_ts", details.installBeginTimestampSeconds);
}

void ReadNotifications(SettingsObject& doc, ServicesSettings& s) {
  using P = sdk::PermissionStatus;
  const std::map<std::string, P> permissions{
      {"granted", P::Allowed}, {"denied", P::Denied}, {"pending", P::Pending}};
  s.notifications.permission = P::Allowed;
  SettingsObject n(doc, "notifications", kOptional);
  n.Choice("permission", permissions, s.notifications.permission, kOptional);
}

void ReadAttribution(SettingsObject& doc, ServicesSettings& s) {
  doc.TextMap("tokens", s.attributionTokens, kOptional);
  doc.Text("appToken", s.appToken, kOptional, true);
  doc.Text("environment", s.environment, kOptional, true);
  doc.Text("logLevel", s.logLevel, kOptional, true);
  SettingsObject answer(doc, "localAnswer", kOptional);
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
  if (auto doc = ReadJson(configDir / "services.json", errors)) {
    SettingsObject root("services.json", *doc, errors);
    ReadServices(root, configDir, s);
    ReadTracking(root, s);
    ReadDevice(root, s);
    ReadNotifications(root, s);
  }
  if (auto doc = ReadJson(configDir / "attribution.json", errors)) {
    SettingsObject root("attribution.json", *doc, errors);
    ReadAttribution(root, s);
  }
  if (config.remoteConfigSource) s.remoteConfig.source = *config.remoteConfigSource;
  if (config.trackingEndpoint) s.tracking.endpoint = *config.trackingEndpoint;
  if (config.caFile) s.tracking.caFile = *config.caFile;
  s.localAttribution.deepLink = config.deepLink;
  s.notifications.openedFrom = config.openedFromNotification;
  if (errors.size() != before) return std::nullopt;
  return s;
}

}  // namespace services
