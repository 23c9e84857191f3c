#pragma once

#include <string>

namespace content {

/// `path` (relative, as data names a file) inside `assetsDir`, or "" when it
/// is empty, absolute or climbs out with "..".
std::string AssetUnder(const std::string& assetsDir, const std::string& path);

}  // namespace content
