#include "services/NotificationConfig.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace services {
namespace {

using nlohmann::json;

bool Text(const json& entry, const char* field, std::string& out) {
  auto it = entry.find(field);
  if (it == entry.end() || !it->is_string() || it->get_ref<const std::string&>().empty())
    return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

std::shared_ptr<NotificationConfig> NotificationConfig::Load(const std::string& path,
                                                             std::vector<std::string>& errors) {
  std::string file = std::filesystem::path(path).filename().string();
  std::ifstream in(path);
  json doc = in ? json::parse(in, nullptr, false) : json(json::value_t::discarded);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("_notiContents") ||
      !doc["_notiContents"].is_array()) {
    errors.push_back(file + ": _notiContents: must be a list of at least one text");
    return nullptr;
  }
  // Reminders bring the player back; without texts the game still plays.
  if (doc["_notiContents"].empty()) {
    errors.push_back(file + ": _notiContents: the list is empty, so no reminders are scheduled");
    return std::make_shared<NotificationConfig>(std::vector<NotiContent>{});
  }
  std::vector<NotiContent> contents;
  size_t before = errors.size();
  for (size_t i = 0; i < doc["_notiContents"].size(); ++i) {
    const json& entry = doc["_notiContents"][i];
    NotiContent c;
    if (!entry.is_object() || !Text(entry, "Tittle", c.Tittle) || !Text(entry, "Des", c.Des)) {
      errors.push_back(file + ": _notiContents[" + std::to_string(i) +
                       "]: needs a non-empty Tittle and Des");
      continue;
    }
    contents.push_back(std::move(c));
  }
  if (errors.size() != before) return nullptr;
  return std::make_shared<NotificationConfig>(std::move(contents));
}

}  // namespace services
