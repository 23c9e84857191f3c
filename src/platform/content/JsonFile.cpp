/*
 * Reads and parses JSON, putting each failure into the caller's report as a problem of the whole
 * file.
 */
#include "platform/content/JsonFile.h"

#include "platform/content/LoadReport.h"
#include "platform/engine/JsonText.h"

namespace content {

std::optional<nlohmann::json> ParseJson(const std::string& text, LoadReport& report) {
  std::string error;
  std::optional<nlohmann::json> j = engine::ParseJsonText(text, error);
  if (!j) report.File("malformed JSON: " + error);
  return j;
}

// An unreadable file is reported here and a malformed one in `ParseJson`, so each failure adds one
// line.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, LoadReport& report) {
  std::string error;
  std::optional<std::string> text = engine::ReadRegularFile(path, error);
  if (!text) {
    report.File(error);
    return std::nullopt;
  }
  return ParseJson(*text, report);
}

}  // namespace content
