#include "services/ServicesConfig.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/engine/JsonText.h"
#include "platform/net/HttpClient.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<json> ReadJson(const fs::path& path, std::vector<std::string>& errors) {
  std::string problem;
  std::optional<json> doc = engine::ReadJsonFileText(path, problem);
  if (!doc || !doc->is_object()) {
    errors.push_back(path.filename().string() + ": " + (doc ? "not a JSON object" : problem));
    return std::nullopt;
  }
  return doc;
}

/// Reads `field` of `section` into `out` when present, noting a wrong type.
template <class T>
void Field(const json& section, const char* field, T& out, const std::string& where,
           std::vector<std::string>& errors) {
  if (!section.contains(field)) return;
  try {
    out = section.at(field).get<T>();
  } catch (const json::exception&) {
    errors.push_back(where + ": " + field + ": wrong type");
  }
}

void ReadServices(const json& doc, const fs::path& configDir, ServicesSettings& s,
                  std::vector<std::string>& errors) {
  const std::string file = "services.json";
  json rc = doc.value("remoteConfig", json::object());
  Field(rc, "source", s.remoteConfig.source, file + ": remoteConfig", errors);
  Field(rc, "connectTimeoutMs", s.remoteConfig.connectTimeoutMs, file + ": remoteConfig", errors);
  Field(rc, "timeoutMs", s.remoteConfig.timeoutMs, file + ": remoteConfig", errors);
  if (!s.remoteConfig.source.empty() && !net::HttpClient::IsHttpUrl(s.remoteConfig.source) &&
      fs::path(s.remoteConfig.source).is_relative())
    s.remoteConfig.source = (configDir / s.remoteConfig.source).string();
  json up = doc.value("eventUpload", json::object());
  Field(up, "url", s.eventUpload.url, file + ": eventUpload", errors);
  Field(up, "batchSize", s.eventUpload.batchSize, file + ": eventUpload", errors);
  Field(up, "connectTimeoutMs", s.eventUpload.connectTimeoutMs, file + ": eventUpload", errors);
  Field(up, "timeoutMs", s.eventUpload.timeoutMs, file + ": eventUpload", errors);
}

std::optional<std::string> OptionalText(const json& section, const char* field,
                                        const std::string& where,
                                        std::vector<std::string>& errors) {
  if (!section.contains(field) || section[field].is_null()) return std::nullopt;
  std::string value;
  Field(section, field, value, where, errors);
  return value;
}

std::optional<int64_t> OptionalNumber(const json& section, const char* field,
                                      const std::string& where, std::vector<std::string>& errors) {
  if (!section.contains(field) || section[field].is_null()) return std::nullopt;
  if (!section[field].is_number_integer()) {
    errors.push_back(where + ": " + field + ": must be a whole number");
    return std::nullopt;
  }
  return section[field].get<int64_t>();
}

void ReadTracking(const json& doc, ServicesSettings& s, std::vector<std::string>& errors) {
  const std::string file = "services.json";
  Field(doc, "trackingEndpoint", s.tracking.endpoint, file, errors);
  json t = doc.value("tracking", json::object());
  Field(t, "bundleId", s.tracking.bundleId, file + ": tracking", errors);
  Field(t, "connectTimeoutMs", s.tracking.connectTimeoutMs, file + ": tracking", errors);
  Field(t, "timeoutMs", s.tracking.timeoutMs, file + ": tracking", errors);
}

void ReadDevice(const json& doc, ServicesSettings& s, std::vector<std::string>& errors) {
  const std::string where = "services.json: device";
  json d = doc.value("device", json::object());
  s.device.advertisingId = OptionalText(d, "advertisingId", where, errors);
  json r = d.value("installReferrer", json::object());
  sdk::InstallReferrerDetails& details = s.device.installReferrer;
  if (r.contains("error")) {
    json e = r["error"];
    details.error.emplace();
    Field(e, "message", details.error->message, where + ": installReferrer: error", errors);
    Field(e, "code", details.error->responseCode, where + ": installReferrer: error", errors);
    return;
  }
  details.installReferrer =
      OptionalText(r, "install_referrer", where + ": installReferrer", errors);
  details.clickTimestampSeconds =
      OptionalNumber(r, "click_ts", where + ": installReferrer", errors);
  details.installBeginTimestampSeconds =
      OptionalNumber(r, "install_ts", where + ": installReferrer", errors);
}

void ReadNotifications(const json& doc, ServicesSettings& s, std::vector<std::string>& errors) {
  const std::string where = "services.json: notifications";
  std::string permission = "granted";
  Field(doc.value("notifications", json::object()), "permission", permission, where, errors);
  if (permission == "granted") {
    s.notifications.permission = sdk::PermissionStatus::Allowed;
  } else if (permission == "denied") {
    s.notifications.permission = sdk::PermissionStatus::Denied;
  } else if (permission == "pending") {
    s.notifications.permission = sdk::PermissionStatus::Pending;
  } else {
    errors.push_back(where + ": permission: must be \"granted\", \"denied\" or \"pending\"");
  }
}

void ReadAttribution(const json& doc, ServicesSettings& s, std::vector<std::string>& errors) {
  const std::string file = "attribution.json";
  Field(doc, "tokens", s.attributionTokens, file, errors);
  Field(doc, "appToken", s.appToken, file, errors);
  Field(doc, "environment", s.environment, file, errors);
  Field(doc, "logLevel", s.logLevel, file, errors);
  if (!doc.contains("localAnswer") || doc["localAnswer"].is_null()) return;
  const json& answer = doc["localAnswer"];
  if (!answer.is_object()) {
    errors.push_back(file + ": localAnswer: must be an object or null");
    return;
  }
  s.localAttribution.answer =
      sdk::AttributionRecord{OptionalText(answer, "trackerName", file + ": localAnswer", errors),
                             OptionalText(answer, "network", file + ": localAnswer", errors)};
}

}  // namespace

std::optional<ServicesSettings> ServicesSettings::Load(const ServicesConfig& config,
                                                       std::vector<std::string>& errors) {
  size_t before = errors.size();
  fs::path configDir = fs::path(config.assetsDir) / "config";
  ServicesSettings s;
  if (auto doc = ReadJson(configDir / "services.json", errors)) {
    ReadServices(*doc, configDir, s, errors);
    ReadTracking(*doc, s, errors);
    ReadDevice(*doc, s, errors);
    ReadNotifications(*doc, s, errors);
  }
  if (auto doc = ReadJson(configDir / "attribution.json", errors)) ReadAttribution(*doc, s, errors);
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
