/*
 * Reads each normal map's stored solution and copies its time into the maps' par list, logging a
 * warning for one that gives no time.
 */
#include "app/LevelPars.h"

#include "app/Replay.h"
#include "core/MapController.h"
#include "platform/engine/Log.h"

namespace app {

void LoadLevelPars(MapController& maps, const std::string& assetsDir) {
  // Sized and zeroed up front, so a skipped map keeps 0.0 and the others keep their index.
  maps.parSeconds.assign(static_cast<size_t>(maps.CountMap()), 0.0);
  for (int map = 0; map < maps.CountMap(); ++map) {
    std::string path = assetsDir + "/replays/map-" + std::to_string(map) + ".json";
    std::string error;
    std::optional<Replay> solution = Replay::Load(path, error);
    if (solution && !solution->seconds) error = path + ": the solution carries no \"seconds\"";
    if (!solution || !solution->seconds) {
      engine::Log::Warningf("{}; map {} has no par", error, map);
      continue;
    }
    maps.parSeconds[static_cast<size_t>(map)] = *solution->seconds;
  }
}

}  // namespace app
