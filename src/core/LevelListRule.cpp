/*
 * Checks the numbering of the normal maps listed by the controller found under a flow root. Each
 * template is loaded in turn and adds at most one problem: it did not load, its root has no
 * MapBase, or its Index is off.
 */
#include "core/LevelListRule.h"

#include <fmt/format.h>

#include "core/MapBase.h"
#include "core/MapController.h"
#include "platform/engine/GameObject.h"

namespace core {

std::vector<std::string> CheckLevelList(const engine::GameObject& flowRoot,
                                        const std::string& file) {
  std::vector<std::string> problems;
  // Without a controller there is no list to check, and the result is empty as for a correct one.
  const auto* maps = flowRoot.GetComponentInChildren<MapController>(true);
  if (!maps) return problems;
  for (size_t p = 0; p < maps->maps.size(); ++p) {
    const content::DeferredTemplate& map = maps->maps[p];
    std::string problem;
    // Held for the whole pass, since base points into it.
    std::shared_ptr<const engine::GameObject> root = map.Get(problem);
    const MapBase* base = root ? root->GetComponent<MapBase>() : nullptr;
    // The cast comes before the subtraction so that position 0 gives -1 and not a wrapped unsigned
    // number; position 5 wants 4.
    int want = static_cast<int>(p) - 1;
    if (!root)
      problems.push_back(fmt::format("{}: maps[{}] ({}): {}", file, p, map.path(), problem));
    else if (!base)
      problems.push_back(fmt::format("{}: maps[{}] ({}): has no MapBase", file, p, map.path()));
    else if (base->Index != want)
      problems.push_back(fmt::format(
          "{}: maps[{}] ({}): Index: is {}, must be {} (its position minus one, so a win records "
          "the map it completes)",
          file, p, map.path(), base->Index, want));
  }
  return problems;
}

}  // namespace core
