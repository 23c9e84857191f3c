#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

class LoadReport;
class TemplateLibrary;

/// Checks every asset under the asset folder: maps (.tmj) and templates
/// (templates/*.json) are loaded as the game would load them, any other
/// .json must at least be well-formed, and other folders can add their own
/// checks. Each problem is one `file: object (id, name): field: problem` line.
class AssetValidator {
 public:
  using Check = std::function<void(const std::string& path, TemplateLibrary&, LoadReport&)>;
  /// A check of a map that loaded, on its object tree.
  using MapCheck =
      std::function<void(const std::string& path, const engine::GameObject& map, LoadReport&)>;

  explicit AssetValidator(std::string assetsDir);
  /// Every problem in every asset, sorted by file; empty when all is well.
  std::vector<std::string> CheckAll(int* filesChecked = nullptr);
  /// The problems of one file.
  std::vector<std::string> CheckFile(const std::string& path);
  /// Uses `check` for the .json files under `folder` (relative to the asset
  /// folder, e.g. "catalogue"), in place of the plain JSON check.
  static void AddCheck(std::string folder, Check check);
  /// Runs `check` too on every map that loads.
  static void AddMapCheck(MapCheck check);

 private:
  std::string assetsDir_;
};

}  // namespace content
