/*
 * Turns the reminder JSON file into a config object, collecting problems as text lines instead of
 * throwing them itself. The document's shape is checked first, then each entry is read through a
 * shared report whose errors are copied to the caller's list. One bad entry rejects the whole
 * file.
 */
#include "services/NotificationConfig.h"

#include <filesystem>
#include <optional>

#include "platform/content/LoadReport.h"
#include "platform/content/RecordReader.h"
#include "platform/engine/JsonText.h"

namespace services {

std::shared_ptr<NotificationConfig> NotificationConfig::Load(const std::string& path,
                                                             std::vector<std::string>& errors) {
  std::string file = std::filesystem::path(path).filename().string();
  std::string problem;
  std::optional<nlohmann::json> doc = engine::ReadJsonFileText(path, problem);
  // The order matters: the document is dereferenced only once it is known to exist, and the key is
  // looked up only in an object.
  if (!doc || !doc->is_object() || !doc->contains("_notiContents") ||
      !(*doc)["_notiContents"].is_array()) {
    errors.push_back(file + ": _notiContents: must be a list of at least one text");
    return nullptr;
  }
  const nlohmann::json& list = (*doc)["_notiContents"];
  // Reminders bring the player back; without texts the game still plays.
  if (list.empty()) {
    errors.push_back(file + ": _notiContents: the list is empty, so no reminders are scheduled");
    return std::make_shared<NotificationConfig>(std::vector<NotiContent>{});
  }
  content::LoadReport report(file);
  std::vector<NotiContent> contents;
  for (size_t i = 0; i < list.size(); ++i) {
    content::RecordReader r(list[i], "_notiContents[" + std::to_string(i) + "]", report);
    NotiContent c;
    // Both fields are read before either result is tested, so an entry with two bad fields gets
    // both reported.
    bool titled = r.Text("Tittle", c.Tittle);
    bool described = r.Text("Des", c.Des);
    if (titled && described) contents.push_back(std::move(c));
  }
  errors.insert(errors.end(), report.errors().begin(), report.errors().end());
  if (!report.ok()) return nullptr;
  return std::make_shared<NotificationConfig>(std::move(contents));
}

}  // namespace services
