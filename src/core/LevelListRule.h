#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace core {

/// The level list's numbering rule: the finish records `Index` + 1 while the
/// screens read positions, so each normal map's `Index` must be its position
/// in `MapController.maps` minus one (the tutorial -1, the first level 0).
/// One `file: maps[p] (map): Index: problem` line per map that breaks it, for
/// the level flow `flowRoot` read from `file`.
std::vector<std::string> CheckLevelList(const engine::GameObject& flowRoot,
                                        const std::string& file);

}  // namespace core
