#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace ui {

/// A screen read from data: its element tree, not yet in any world, or the
/// problems that made the loader refuse it.
struct ScreenLoad {
  std::unique_ptr<engine::GameObject> root;
  std::vector<std::string> problems;
};

/// Reads screens authored as JSON (assets/ui/*.json). A file is one element:
///
///   { "name": "PanelHome", "anchor": "stretch", "active": false,
///     "image": { "color": "#203040" },
///     "components": { "PanelHome": { "idleTime": 3 } },
///     "children": [
///       { "name": "btnPlay", "anchor": "bottom", "pos": [0, -220], "size": [300, 110],
///         "image": { "color": "#3CC75A", "radius": 28, "shade": 8 },
///         "components": { "ButtonBase": {} },
///         "children": [ { "name": "Label", "anchor": "stretch",
///                         "text": { "text": "PLAY", "size": 44 } } ] } ] }
///
/// Element keys: name, active, anchor (a preset: center, top, bottom, left,
/// right, top-left, top-right, bottom-left, bottom-right, stretch,
/// stretch-top, stretch-bottom; or [minX, minY, maxX, maxY]), pivot, pos,
/// size, scale, rotation, image, text, group, mask, scroll, particles,
/// animations, components, children. Components are created by class name
/// (`ElementTypes`) and bound by element name (`Bindable`). Every unknown
/// key, wrong type, unknown class or sprite, or unresolved reference is a
/// problem, and a screen with problems is refused.
class ScreenLoader {
 public:
  /// Loads `file`; problems name it `displayName`. `live`: for play (audio
  /// clips resolve), not just for checking.
  static ScreenLoad Load(const std::filesystem::path& file, const std::string& displayName,
                         bool live);
  /// The same from JSON text.
  static ScreenLoad Parse(const std::string& text, const std::string& displayName, bool live);
  /// Checks every screen file (*.json) below `dir`; the problems of all, in
  /// file order. Names in problems are relative to `base`.
  static std::vector<std::string> ValidateAll(const std::filesystem::path& dir,
                                              const std::filesystem::path& base);
};

}  // namespace ui
