#pragma once

#include <string>

class MapController;

namespace app {

/// Gives every normal map of `maps` its par: the time of its shipped solution,
/// `assetsDir`/replays/map-N.json. A map whose solution cannot be read or
/// carries no time has none (one warning each); its results earn no stars.
void LoadLevelPars(MapController& maps, const std::string& assetsDir);

}  // namespace app
