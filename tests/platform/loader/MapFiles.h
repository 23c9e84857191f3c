/*
 * Gives loader tests a scratch folder on disk and small builders for the JSON of a Tiled map. A
 * test writes its files through MapFiles and hands the returned paths to the loaders; the folder
 * is removed with the object.
 */
#pragma once

#include <unistd.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace contenttest {

/// A scratch asset folder with a maps/ and a templates/ folder.
struct MapFiles {
  std::filesystem::path dir;

  // The process id keeps test processes that run side by side apart. Within one process, two live
  // objects need different names, because the second would clear the folder of the first.
  explicit MapFiles(const std::string& name)
      : dir(std::filesystem::temp_directory_path() /
            ("maptest_" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "maps");
    std::filesystem::create_directories(dir / "templates");
  }
  // A copy would delete the shared folder too, so pass this by reference.
  ~MapFiles() { std::filesystem::remove_all(dir); }

  std::string Write(const std::string& rel, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(dir / rel) << text;
    return (dir / rel).string();
  }
  std::string Write(const std::string& rel, const nlohmann::json& j) const {
    return Write(rel, j.dump(1));
  }
};

/// A Tiled map 10 tiles high (320 px) of 32 px tiles with one object layer.
inline nlohmann::json TiledMap(nlohmann::json objects) {
  // nlohmann turns a list of pairs that begin with a string into an object, so the layer needs one
  // more pair of braces to become a list of one.
  return {{"type", "map"},
          {"orientation", "orthogonal"},
          {"width", 20},
          {"height", 10},
          {"tilewidth", 32},
          {"tileheight", 32},
          {"infinite", false},
          {"layers", {{{"type", "objectgroup"}, {"name", "Things"}, {"objects", objects}}}}};
}

inline nlohmann::json Prop(const std::string& name, const std::string& type, nlohmann::json v) {
  return {{"name", name}, {"type", type}, {"value", v}};
}

}  // namespace contenttest
