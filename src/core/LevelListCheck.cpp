/*
 * Walks the level flow and its maps as plain JSON, without building any game object, and gathers
 * one line for each map whose `Index` breaks the numbering rule. `Problems` finds the
 * MapController components and passes both of their lists to `CheckList`, which opens each map
 * through `Read` and compares what `IndexOf` finds with the map's position. A flow that is missing
 * or cannot be parsed gives an empty result, just as a correct one does.
 */
#include "core/LevelListCheck.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {
using nlohmann::json;
constexpr const char* kFlow = "templates/LevelFlow.json";

std::optional<json> Read(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  // The `false` turns parse exceptions off: broken JSON comes back as a discarded value and ends
  // as `nullopt`, like a file that cannot be opened.
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

/// The map's "Index" property, or none.
std::optional<long long> IndexOf(const json& map) {
  // The first integer "Index" wins. One stored as text or as 2.0 is passed over, so the map counts
  // as having none.
  for (const json& p : map.value("properties", json::array()))
    if (p.is_object() && p.value("name", "") == "Index" && p.contains("value") &&
        p["value"].is_number_integer())
      return p["value"].get<long long>();
  return std::nullopt;
}

void CheckList(const std::string& assetsDir, const json& list, const char* field,
               std::vector<std::string>& out) {
  if (!list.is_array()) return;
  for (size_t i = 0; i < list.size(); ++i) {
    // A skipped entry still takes up its position, so the maps after it keep their expected
    // numbers.
    if (!list[i].is_string()) continue;
    std::string path = list[i].get<std::string>();
    auto where = fmt::format("{}: {}[{}] ({})", kFlow, field, i, path);
    std::optional<json> map = Read(std::filesystem::path(assetsDir) / path);
    if (!map) continue;  // a missing or broken map is the map loader's to report
    // Cast before subtracting: position 0 must give -1, which the unsigned `i` cannot hold.
    // Position 3 gives 2.
    long long expected = static_cast<long long>(i) - 1;
    std::optional<long long> index = IndexOf(*map);
    if (!index)
      out.push_back(fmt::format("{}: Index: missing, expected {}", where, expected));
    else if (*index != expected)
      out.push_back(
          fmt::format("{}: Index: is {}, expected {} (its position minus one, so a "
                      "win records the next level)",
                      where, *index, expected));
  }
}
}  // namespace

std::vector<std::string> LevelListCheck::Problems(const std::string& assetsDir) {
  std::vector<std::string> out;
  std::optional<json> flow = Read(std::filesystem::path(assetsDir) / kFlow);
  if (!flow || !flow->is_object()) return out;
  for (const json& c : flow->value("components", json::array())) {
    if (!c.is_object() || c.value("type", "") != "MapController") continue;
    json fields = c.value("fields", json::object());
    CheckList(assetsDir, fields.value("maps", json::array()), "maps", out);
    CheckList(assetsDir, fields.value("mapBouns", json::array()), "mapBouns", out);
  }
  return out;
}
