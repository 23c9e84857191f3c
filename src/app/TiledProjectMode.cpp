/*
 * Answers a command line option by generating two JSON files from the component registry and the
 * templates folder. WriteIfAsked resolves the folders, asks the two text methods for the content
 * and turns the outcome into an exit status. The text methods touch no output file, so they can be
 * called by themselves.
 */
#include "app/TiledProjectMode.h"

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/AppContext.h"
#include "app/AppOptions.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/loader/TiledProject.h"

namespace app {
namespace {
std::string Templates(const std::string& assets) {
  return (std::filesystem::path(assets) / "templates").string();
}

// The target folder must exist already: opening the stream creates a file, not directories.
bool Write(const std::string& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}
}  // namespace

std::string TiledProjectMode::ProjectText(const std::string& assets) {
  return content::TiledProject::Project(content::ComponentRegistry::Global(), Templates(assets),
                                        std::filesystem::path(kObjectTypesFile).filename())
             .dump(1) +
         "\n";
}

std::string TiledProjectMode::ObjectTypesText(const std::string& assets) {
  return content::TiledProject::ObjectTypes(content::ComponentRegistry::Global(), Templates(assets))
             .dump(1) +
         "\n";
}

int TiledProjectMode::WriteIfAsked(const AppOptions& options) {
  if (!options.Has("tiled-project")) return -1;
  std::string assets = ResolveAssetsDir(options);
  std::filesystem::path out =
      options.GetOr("tiled-project", (std::filesystem::path(assets) / "maps").string());
  // The constants carry a "maps/" prefix, so just the file name is joined: DIR "out" gives
  // "out/ragdoll-rider.tiled-project".
  std::filesystem::path project = out / std::filesystem::path(kProjectFile).filename();
  // If the project file fails, the object types file is not attempted.
  bool ok = Write(project.string(), ProjectText(assets)) &&
            Write((out / std::filesystem::path(kObjectTypesFile).filename()).string(),
                  ObjectTypesText(assets));
  std::cout << (ok ? "wrote " : "could not write ") << project.string() << std::endl;
  return ok ? 0 : 1;
}

}  // namespace app
