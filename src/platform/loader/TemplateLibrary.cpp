/*
 * Loads templates and maps on demand and keeps each result under its data path. Get is the centre:
 * it answers from the cache, refuses paths that are broken or still loading, and otherwise builds
 * the tree with a report of its own. Loaders get the library passed in, so a template that names
 * another comes back into Get, and loading_ stops the circle. Json relies on Get having built the
 * template first.
 */
#include "platform/loader/TemplateLibrary.h"

#include <filesystem>

#include "platform/content/AssetPath.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/loader/TiledMapLoader.h"
#include "platform/engine/GameObject.h"

namespace content {

TemplateLibrary::TemplateLibrary(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

std::string TemplateLibrary::Resolve(const std::string& path) const {
  return AssetUnder(assetsDir_, path);
}

std::string TemplateLibrary::PathForClass(std::string_view name) const {
  // A class name with a separator could name a file outside templates/, so it gets no path.
  if (name.empty() || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos)
    return {};
  std::string rel = "templates/" + std::string(name) + ".json";
  return std::filesystem::is_regular_file(Resolve(rel)) ? rel : std::string();
}

std::shared_ptr<const engine::GameObject> TemplateLibrary::Get(const std::string& path,
                                                               LoadReport& report,
                                                               std::string& problem) {
  if (auto it = loaded_.find(path); it != loaded_.end()) return it->second;
  std::string full = Resolve(path);
  if (full.empty()) {
    problem = "template path " + path + " leaves the asset folder";
    return nullptr;
  }
  if (broken_.count(path)) {
    problem = "template " + path + " has errors";
    return nullptr;
  }
  // If A needs B and B needs A, the inner request for A ends here; B then fails, and A after it.
  if (loading_.count(path)) {
    problem = "template " + path + " contains itself";
    return nullptr;
  }
  loading_.insert(path);
  // A separate report keeps the template's problems under its own file, and keeps earlier errors
  // of the caller from failing a map, which loads only with an error-free report.
  LoadReport own(full);
  // Maps are templates too (a list of levels names them); they come from Tiled.
  bool tiled = std::filesystem::path(path).extension() == ".tmj";
  std::optional<nlohmann::json> json = tiled ? std::nullopt : ReadJsonFile(full, own);
  std::shared_ptr<const engine::GameObject> root;
  if (tiled)
    root = TiledMapLoader::Load(full, *this, own);
  else if (json)
    root = TemplateLoader::Build(*json, *this, own);
  loading_.erase(path);
  if (!root) {
    broken_.insert(path);
    report.Append(own);
    problem = "template " + path + " has errors";
    return nullptr;
  }
  // Stored only after a successful build; maps leave no JSON here, which Json uses to tell them
  // apart.
  if (json) json_[path] = std::move(*json);
  loaded_[path] = root;
  return root;
}

const nlohmann::json* TemplateLibrary::Json(const std::string& path, LoadReport& report,
                                            std::string& problem) {
  if (!Get(path, report, problem)) return nullptr;
  auto it = json_.find(path);
  if (it == json_.end()) {
    problem = path + " is a map, not a JSON template";
    return nullptr;
  }
  // The pointer stays good while further templates load, since std::map does not move its entries
  // on insert.
  return &it->second;
}

}  // namespace content
