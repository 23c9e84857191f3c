#include "services/ServicesConfig.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"

namespace services {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::optional<json> ReadJson(const fs::path& path, std::vector<std::string>& errors) {
  std::ifstream in(path);
  json doc = in ? json::parse(in, nullptr, false) : json(json::value_t::discarded);
  if (doc.is_discarded() || !doc.is_object()) {
    errors.push_back(path.filename().string() + ": missing or not a JSON object");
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

void ReadAttribution(const json& doc, ServicesSettings& s, std::vector<std::string>& errors) {
  const std::string file = "attribution.json";
  Field(doc, "tokens", s.attributionTokens, file, errors);
}

}  // namespace

std::optional<ServicesSettings> ServicesSettings::Load(const ServicesConfig& config,
                                                       std::vector<std::string>& errors) {
  size_t before = errors.size();
  fs::path configDir = fs::path(config.assetsDir) / "config";
  ServicesSettings s;
  if (auto doc = ReadJson(configDir / "services.json", errors))
    ReadServices(*doc, configDir, s, errors);
  if (auto doc = ReadJson(configDir / "attribution.json", errors)) ReadAttribution(*doc, s, errors);
  if (config.remoteConfigSource) s.remoteConfig.source = *config.remoteConfigSource;
  if (errors.size() != before) return std::nullopt;
  return s;
}

}  // namespace services
