#include "platform/content/JsonFile.h"

#include <fstream>
#include <sstream>

#include "platform/content/LoadReport.h"

namespace content {

std::optional<nlohmann::json> ParseJson(const std::string& text, LoadReport& report) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    std::string what = e.what();
    // Drop the library's "[json.exception.parse_error.101] " tag.
    if (size_t end = what.find("] "); what.rfind("[json.", 0) == 0 && end != std::string::npos)
      what = what.substr(end + 2);
    report.File("malformed JSON: " + what);
    return std::nullopt;
  }
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path, LoadReport& report) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    report.File("cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), report);
}

}  // namespace content
