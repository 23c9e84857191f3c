#pragma once

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"

namespace content {
class LoadReport;
}

namespace ui {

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
/// (`content::ComponentRegistry`) and their fields read from their field
/// lists, references by element name (`ScreenContext`). Every unknown
/// key, wrong type, unknown class or sprite, or unresolved reference goes to
/// the report as `file: element (path): field: problem`, and a screen with
/// problems is refused.
class ScreenLoader {
 public:
  /// The screen in `file`, not yet in any world; null when refused. Files
  /// that fields name (sounds, when no game runs) are looked for in `assetsDir`.
  static std::unique_ptr<engine::GameObject> Load(const std::string& file,
                                                  content::LoadReport& report,
                                                  const std::string& assetsDir);
  /// The same from JSON text.
  static std::unique_ptr<engine::GameObject> Parse(const std::string& text,
                                                   content::LoadReport& report,
                                                   const std::string& assetsDir = {});
};

}  // namespace ui
