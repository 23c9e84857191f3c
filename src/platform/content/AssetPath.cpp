/*
 * Joins a data-given path to the assets directory by its text alone, without touching the disk.
 */
#include "platform/content/AssetPath.h"

#include <filesystem>

namespace content {

std::string AssetUnder(const std::string& assetsDir, const std::string& path) {
  std::filesystem::path p(path);
  if (path.empty() || p.is_absolute()) return {};
  // Whole parts are compared, so a name such as "a..b" is allowed.
  for (const auto& part : p)
    if (part == "..") return {};
  return (std::filesystem::path(assetsDir) / p).string();
}

}  // namespace content
