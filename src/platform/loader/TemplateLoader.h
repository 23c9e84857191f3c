#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

class LoadReport;
class TemplateLibrary;

/// Reads an object template: a JSON object tree
///
///   { "name": "Crate", "id": 1, "tag": "Player", "layer": 3, "active": true,
///     "position": [0, 0], "rotation": 0, "scale": [1, 1],
///     "components": [ { "type": "Rigidbody2D", "fields": { "mass": 2 } } ],
///     "children": [ ... ] }
///
/// where every key but "name" may be left out and fields that refer to
/// objects give the referenced object's "id" (0 = none). The result is a
/// detached tree that `Engine::Instantiate` copies; null when anything is
/// wrong, with every problem in the report.
class TemplateLoader {
 public:
  static std::unique_ptr<engine::GameObject> Load(const std::string& path, TemplateLibrary& library,
                                                  LoadReport& report);
  /// The same from JSON already read.
  static std::unique_ptr<engine::GameObject> Build(const nlohmann::json& root,
                                                   TemplateLibrary& library, LoadReport& report);
  /// Builds the template into an existing object (a map object of this
  /// template's class); false when anything was wrong.
  static bool BuildInto(engine::GameObject& target, const nlohmann::json& root,
                        TemplateLibrary& library, LoadReport& report);
};

}  // namespace content
