#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace content {

class ComponentRegistry;

/// What a designer needs in the Tiled editor to set the game's fields from
/// its property panel: every registered class and every object template as a
/// custom type whose members are the fields a map may set. Tiled 1.9 and
/// later read them from the project's property types; Tiled 1.8 reads object
/// types from the separate file the project names.
struct TiledProject {
  /// The `.tiled-project` file, naming `objectTypesFile` for Tiled 1.8.
  static nlohmann::json Project(const ComponentRegistry& registry, const std::string& templatesDir,
                                const std::string& objectTypesFile);
  /// The object types file of Tiled 1.8.
  static nlohmann::json ObjectTypes(const ComponentRegistry& registry,
                                    const std::string& templatesDir);
};

}  // namespace content
