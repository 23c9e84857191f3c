#pragma once

#include <string>

#include "core/SourceDir.h"

namespace gametest {

/// The checkout's assets folder, as the game ships it.
inline const std::string kAssets = SourceDir() + "/assets";

}  // namespace gametest
