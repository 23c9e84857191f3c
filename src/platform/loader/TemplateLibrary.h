#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace content {

class LoadReport;

/// The object templates under the asset folder, each read once and shared
/// as a detached object tree. A map object whose class is `Crate` uses
/// `templates/Crate.json` when no component has that name. Paths in data are
/// relative to the asset folder and may not leave it.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(std::string assetsDir);

  /// The template at `path`, or null with `problem` set; the first time a
  /// broken template is asked for, its own lines are added to `report`.
  std::shared_ptr<const engine::GameObject> Get(const std::string& path, LoadReport& report,
                                                std::string& problem);
  /// The template's JSON (already checked to build), or null with `problem`.
  const nlohmann::json* Json(const std::string& path, LoadReport& report, std::string& problem);
  /// "templates/<name>.json" when that file exists, else "".
  std::string PathForClass(std::string_view name) const;
  const std::string& assetsDir() const { return assetsDir_; }
  /// A data path made absolute, or "" when it is absolute or climbs out.
  std::string Resolve(const std::string& path) const;

 private:
  std::string assetsDir_;
  std::map<std::string, std::shared_ptr<const engine::GameObject>> loaded_;
  std::map<std::string, nlohmann::json> json_;
  std::set<std::string> broken_;
  std::set<std::string> loading_;
};

}  // namespace content
