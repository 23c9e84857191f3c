#pragma once

#include <string>

#include "app/AppOptions.h"

namespace app {

/// `game --tiled-project [DIR]`: writes the Tiled project of the maps folder
/// (`ragdoll-rider.tiled-project`, and `objecttypes.json` for Tiled 1.8; into
/// assets/maps unless DIR is given) from the registered classes and the
/// templates, so a designer edits the game's fields in Tiled's property panel.
struct TiledProjectMode {
  static constexpr const char* kProjectFile = "maps/ragdoll-rider.tiled-project";
  static constexpr const char* kObjectTypesFile = "maps/objecttypes.json";

  /// The exit status, or -1 when the option is not given.
  static int WriteIfAsked(const AppOptions& options);
  /// The two files' text for the asset folder `assets`.
  static std::string ProjectText(const std::string& assets);
  static std::string ObjectTypesText(const std::string& assets);
};

}  // namespace app
