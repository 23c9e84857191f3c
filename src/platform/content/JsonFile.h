#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace content {

class LoadReport;

/// Reads and parses a JSON file; a missing file, one that is not a regular
/// file, malformed JSON (with the parser's line and column), a number too
/// large for a double or nesting deeper than `engine::kMaxJsonDepth` is
/// reported and gives nothing.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, LoadReport& report);
/// Parses JSON text the same way.
std::optional<nlohmann::json> ParseJson(const std::string& text, LoadReport& report);

}  // namespace content
