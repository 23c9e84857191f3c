#pragma once

#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace content {

class LoadReport;
class TemplateLibrary;

/// Reads a map saved by Tiled as JSON (.tmj). The map becomes a detached
/// object tree: a root named after the file (the map's class, if any, is a
/// component on it and the map's custom properties set its fields), one
/// child per object layer, and one object per Tiled object.
///
/// An object's class (Tiled's "class", or "type" in older files) names a
/// registered component or a template (`templates/<class>.json`). Its custom
/// properties set fields: `field` goes to the first component that has it,
/// `Class.field` to that component (`Collider2D.field` to the shape's
/// collider), `Child/field` to a part of the object's template; object
/// properties hold object ids (0 = none). The special
/// properties `tag`, `layer`, `active` and `components` (extra component
/// classes, comma separated) set the object itself. Rectangles, ellipses,
/// polygons and polylines give the object a box, circle or capsule, polygon
/// or edge collider unless its class already brings one; points only place
/// it. The map property `pixelsPerUnit` (default: the tile width) scales
/// pixels to world units. The property `generated` (on the map or an object)
/// belongs to the level tools and is skipped.
///
/// Tiled 1.8 writes no map class: a map without one whose properties set
/// fields takes the level-map class (`SetLevelMapClass`).
class TiledMapLoader {
 public:
  /// The map's tree, or null with every problem in `report`.
  static std::unique_ptr<engine::GameObject> Load(const std::string& path, TemplateLibrary& library,
                                                  LoadReport& report);
  /// The class of a map that names none but sets fields ("" = none).
  static void SetLevelMapClass(std::string cls);
};

}  // namespace content
