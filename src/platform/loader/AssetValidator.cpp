/*
 * Picks a check for each asset by its extension and top folder and gathers the report lines. The
 * added folder and map checks live in program-wide lists shared by all validators, so they must be
 * added before the files are checked.
 */
#include "platform/loader/AssetValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/content/StringTable.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/loader/TiledMapLoader.h"

namespace content {
namespace fs = std::filesystem;
namespace {
std::map<std::string, AssetValidator::Check>& Checks() {
  static std::map<std::string, AssetValidator::Check> checks;
  return checks;
}
std::vector<AssetValidator::MapCheck>& MapChecks() {
  static std::vector<AssetValidator::MapCheck> checks;
  return checks;
}
}  // namespace

AssetValidator::AssetValidator(std::string assetsDir) : assetsDir_(std::move(assetsDir)) {}

// A second check for the same folder replaces the first, while map checks add up.
void AssetValidator::AddCheck(std::string folder, Check check) {
  Checks()[std::move(folder)] = std::move(check);
}

void AssetValidator::AddMapCheck(MapCheck check) {
  MapChecks().push_back(std::move(check));
}

std::vector<std::string> AssetValidator::CheckFile(const std::string& path) {
  // Each file gets a new library, so templates cached for one file do not change what another
  // reports.
  TemplateLibrary library(assetsDir_);
  LoadReport report(path);
  fs::path p(path);
  std::string rel = fs::relative(p, assetsDir_).generic_string();
  // `templates/props/Crate.json` gives `templates`; a file directly in the asset folder has no
  // slash and gives its own name.
  std::string folder = rel.substr(0, rel.find('/'));
  if (p.extension() == ".tmj") {
    std::unique_ptr<engine::GameObject> map = TiledMapLoader::Load(path, library, report);
    // Map checks need a whole tree, and Load gives null for a map with problems.
    if (map)
      for (const MapCheck& check : MapChecks()) check(path, *map, report);
  } else if (p.extension() == ".json" && folder == "templates") {
    TemplateLoader::Load(path, library, report);
  } else if (p.extension() == ".json" && folder == "text") {
    CheckStringTable(path, report);
  } else if (p.extension() == ".json") {
    auto it = Checks().find(folder);
    if (it != Checks().end())
      it->second(path, library, report);
    else
      ReadJsonFile(path, report);
  }
  return report.errors();
}

std::vector<std::string> AssetValidator::CheckAll(int* filesChecked) {
  std::vector<std::string> files;
  // An error in the walk ends it and becomes the first problem line; the files found until then
  // are still checked.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(assetsDir_, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".tmj" || ext == ".json"))
      files.push_back(it->path().string());
  }
  // Directory order is unspecified, so sorting keeps the output the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> problems;
  if (ec) problems.push_back(assetsDir_ + ": " + ec.message());
  for (const std::string& f : files) {
    auto found = CheckFile(f);
    problems.insert(problems.end(), found.begin(), found.end());
  }
  if (filesChecked) *filesChecked = static_cast<int>(files.size());
  return problems;
}

}  // namespace content
