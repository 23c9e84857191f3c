/*
 * Picks the data and assets folders from an option, then an environment variable, then a default,
 * with empty values counting as not given.
 */
#include "app/AppContext.h"
#include "core/SourceDir.h"

#include <cstdlib>
#include <filesystem>

namespace app {

std::string ResolveDataDir(const AppOptions& options) {
  std::filesystem::path dir;
  if (auto d = options.Get("data-dir"); d && !d->empty()) {
    dir = *d;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "ragdoll-rider";
  } else {
    const char* home = std::getenv("HOME");
    dir = std::filesystem::path(home ? home : ".") / ".local/share/ragdoll-rider";
  }
  std::error_code ec;
  // The error_code form does not throw; the path is returned even when the folder could not be
  // made, so a failure shows up at first use.
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

std::string ResolveAssetsDir(const AppOptions& options) {
  if (auto d = options.Get("assets"); d && !d->empty()) return *d;
  if (const char* env = std::getenv("GAME_ASSETS"); env && *env) return env;
  return SourceDir() + "/assets";
}

}  // namespace app
