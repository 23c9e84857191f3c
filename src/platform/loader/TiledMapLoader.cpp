/*
 * Turns a Tiled JSON map into a tree of game objects: layers and groups become parents, and map
 * objects become their children. The map's own size and properties are read first, because they
 * fix the frame that later turns pixels into world units. Each object then gets its class, its
 * extra components, its shape and its properties, in that order. References are bound once the
 * whole map is walked. Most problems do not stop the reading, so one load lists many of them, but
 * any problem makes the result null.
 */
#include "platform/loader/TiledMapLoader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/engine/GameObject.h"
#include "platform/loader/ObjectAssembler.h"
#include "platform/loader/TemplateLibrary.h"
#include "platform/loader/TemplateLoader.h"
#include "platform/loader/TiledFrame.h"
#include "platform/loader/TiledShapes.h"
#include "platform/physics/Collider2D.h"

namespace content {
namespace {
using nlohmann::json;

// Stands in for an object id in reports about the map itself or a layer; real object ids are above
// 0, so it cannot clash with one.
constexpr int kMapId = -1;
// The level tools' mark of what they wrote; not a field.
constexpr const char* kToolMark = "generated";

// One setting for the whole program, empty until SetLevelMapClass is called; it must be set before
// the maps that rely on it are loaded.
std::string& LevelMapClass() {
  static std::string cls;
  return cls;
}

// A string member, or "" when it is missing or not a string.
std::string Text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// Walks the map's layers and objects, building each through the assembler.
class MapReader {
 public:
  MapReader(TemplateLibrary& library, LoadReport& report)
      : library_(library), report_(report), assembler_(report, library) {}

  std::unique_ptr<engine::GameObject> Read(const json& map, const std::string& name) {
    if (!map.is_object()) {
      report_.File("a map must be a JSON object, " + Got(map));
      return nullptr;
    }
    auto root = std::make_unique<engine::GameObject>(name);
    if (map.contains("orientation") && Text(map, "orientation") != "orthogonal")
      report_.Map("orientation", "only orthogonal maps are supported");
    // A missing or bad number falls back to the default, so the rest of the map can still be read
    // and checked.
    double tileWidth = Number(kMapId, name, map, "tilewidth", 32);
    double tileHeight = Number(kMapId, name, map, "tileheight", 32);
    double rows = Number(kMapId, name, map, "height", 0);
    if (tileWidth <= 0) report_.Map("tilewidth", "must be above 0");
    if (tileHeight <= 0) report_.Map("tileheight", "must be above 0");
    auto props = Properties(kMapId, name, map);
    // One tile's width is one unit unless the map says otherwise. With tiles of 64 by 32 pixels,
    // 20 rows and no `pixelsPerUnit`, the map is 640 pixels or 10 units high.
    double ppu = tileWidth > 0 ? tileWidth : 32;
    for (auto it = props.begin(); it != props.end(); ++it) {
      if (it->first != "pixelsPerUnit") continue;
      if (it->second.is_number() && it->second.get<double>() > 0)
        ppu = it->second.get<double>();
      else
        report_.Map("pixelsPerUnit", "expected a number above 0, " + Got(it->second));
      // Taken out because it is a setting of the frame and would otherwise be set as a component
      // field. Erasing invalidates the iterator, so the loop must end here.
      props.erase(it);
      break;
    }
    // Must be set before any layer is read, since every object's shape is placed through it.
    frame_ = TiledFrame(static_cast<float>(ppu), static_cast<float>(rows * tileHeight));
    engine::Component* primary = nullptr;
    // A map's "type" is always "map"; only "class" names its component.
    if (map.contains("class") && !map["class"].is_string())
      report_.Map("class", "expected a class name, " + Got(map["class"]));
    std::string cls = Text(map, "class");
    // Map properties need a component to land on, so a map that has some but names no class gets
    // the level class. A map with neither gets no component.
    if (cls.empty() && !props.empty()) cls = LevelMapClass();
    if (!cls.empty()) primary = assembler_.AddComponent(*root, kMapId, cls, "class");
    for (const auto& [key, value] : props)
      assembler_.SetObjectField(*root, kMapId, key, value, primary);
    if (auto layers = map.find("layers"); layers != map.end())
      Layers(*root, *layers, {0, 0});
    else
      report_.Map("layers", "missing");
    // Only now are all ids known; a property may refer to an object in a later layer.
    assembler_.Finish();
    return report_.ok() ? std::move(root) : nullptr;
  }

 private:
  std::string ClassOf(const json& j, int id, const std::string& name) {
    // `class` is asked before `type`. An empty or wrongly typed one does not end the search, so
    // `type` can still supply the name.
    for (const char* key : {"class", "type"}) {
      auto it = j.find(key);
      if (it == j.end()) continue;
      if (!it->is_string())
        report_.Object(id, name, key, "expected a class name, " + Got(*it));
      else if (!it->get<std::string>().empty())
        return *it;
    }
    return {};
  }

  double Number(int id, const std::string& name, const json& j, const char* key, double fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // The size limit holds for every number read here, rotations and tile sizes included.
    if (!it->is_number() || std::fabs(it->get<double>()) > TiledShapes::kMaxPixels) {
      report_.Object(id, name, key, "expected a number, " + Got(*it));
      return fallback;
    }
    return it->get<double>();
  }

  // Gives a list and not a map, so the file's order is kept and a repeated key survives to be
  // reported by the assembler.
  std::vector<std::pair<std::string, json>> Properties(int id, const std::string& name,
                                                       const json& j) {
    std::vector<std::pair<std::string, json>> out;
    auto it = j.find("properties");
    if (it == j.end()) return out;
    if (!it->is_array()) {
      report_.Object(id, name, "properties", "expected list, " + Got(*it));
      return out;
    }
    for (const json& p : *it) {
      if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value")) {
        report_.Object(id, name, "properties", "expected {name, type, value}, " + Got(p));
        continue;
      }
      if (p["name"] != kToolMark) out.emplace_back(p["name"].get<std::string>(), p["value"]);
    }
    return out;
  }

  // Offsets add up on the way down: a group at 64 pixels holding a layer at 10 places that layer's
  // objects 74 pixels over. The parent objects made here are not moved themselves, so the sum has
  // to go into each object's own position. Tile and image layers make no object and are passed
  // over without a report.
  void Layers(engine::GameObject& parent, const json& layers, engine::Vec2 offset) {
    if (!layers.is_array()) {
      report_.Map("layers", "expected list, " + Got(layers));
      return;
    }
    for (const json& layer : layers) {
      if (!layer.is_object()) {
        report_.Map("layers", "expected layer object, " + Got(layer));
        continue;
      }
      std::string type = Text(layer, "type");
      std::string name = layer.contains("name") ? Text(layer, "name") : std::string("layer");
      engine::Vec2 at =
          offset + engine::Vec2{static_cast<float>(Number(kMapId, name, layer, "offsetx", 0)),
                                static_cast<float>(Number(kMapId, name, layer, "offsety", 0))};
      if (type == "objectgroup") {
        engine::GameObject* o = parent.CreateChild(name);
        auto objects = layer.find("objects");
        if (objects == layer.end() || !objects->is_array()) {
          report_.Map("layers", "object layer " + name + " has no object list");
          // Only this layer is given up; the ones after it are still read.
          continue;
        }
        for (const json& obj : *objects) Object(*o, obj, at);
      } else if (type == "group") {
        engine::GameObject* o = parent.CreateChild(name);
        if (auto sub = layer.find("layers"); sub != layer.end()) Layers(*o, *sub, at);
      } else if (type != "tilelayer" && type != "imagelayer") {
        report_.Map("layers",
                    "unknown layer type " + Got(layer.contains("type") ? layer["type"] : json()));
      }
    }
  }

  void Object(engine::GameObject& layer, const json& j, engine::Vec2 offset) {
    if (!j.is_object()) {
      report_.Map("objects", "expected object, " + Got(j));
      return;
    }
    std::string name = Text(j, "name");
    auto idIt = j.find("id");
    // Accepts 1 to 1073741823, which fits an int and leaves out 0 and the map's own -1. Without a
    // valid id the object is skipped, as neither references nor reports could name it.
    if (idIt == j.end() || !idIt->is_number_integer() || idIt->get<long long>() <= 0 ||
        idIt->get<long long>() >= (1 << 30)) {
      report_.Object(0, name, "id", "expected object id, " + Got(idIt == j.end() ? json() : *idIt));
      return;
    }
    int id = idIt->get<int>();
    // The object is still built after this report, so its other problems show up in the same load.
    for (const char* unsupported : {"gid", "text", "template"})
      if (j.contains(unsupported))
        report_.Object(id, name, unsupported,
                       "tile, text and Tiled template objects are not supported");
    std::string cls = ClassOf(j, id, name);
    // An unnamed object is called after its class, or `Object` when it has none.
    engine::GameObject* o = layer.CreateChild(name.empty() ? (cls.empty() ? "Object" : cls) : name);
    assembler_.AddObject(id, *o);
    engine::Component* primary = Class(*o, id, cls);
    // Repeated after the class is built, so the name given in the map wins over one a template may
    // have set.
    if (!name.empty()) o->SetName(name);
    auto props = Properties(id, o->name(), j);
    // A pass of its own, so that `Rigidbody2D.mass` works even when it is listed before the
    // `components` property that adds the body.
    for (const auto& [key, value] : props)
      if (key == "components") Components(*o, id, value);
    TiledShapes shapes(frame_, report_, id, o->name());
    engine::Vec2 at{static_cast<float>(Number(id, o->name(), j, "x", 0)),
                    static_cast<float>(Number(id, o->name(), j, "y", 0))};
    // The last argument says that no collider exists yet, which is only known once the class and
    // the extra components are in place. The position is still in map pixels here, with the layer
    // offsets added.
    shapes.Place(*o, j, at + offset, static_cast<float>(Number(id, o->name(), j, "rotation", 0)),
                 o->GetComponent<physics::Collider2D>() == nullptr);
    for (const auto& [key, value] : props) {
      if (key == "components") continue;
      // `tag`, `layer` and `active` are taken by the object itself, so a component field with one
      // of these names needs its class in front, as in `Class.tag`.
      if (!ObjectSetting(*o, id, key, value))
        assembler_.SetObjectField(*o, id, key, value, primary);
    }
  }

  // A registered component wins over a template of the same name. Returns the component that gets
  // unprefixed properties first, or null when there is none.
  engine::Component* Class(engine::GameObject& o, int id, const std::string& cls) {
    if (cls.empty()) return nullptr;
    if (ComponentRegistry::Global().Find(cls)) return assembler_.AddComponent(o, id, cls, "class");
    std::string path = library_.PathForClass(cls);
    if (path.empty()) {
      report_.Object(id, o.name(), "class", "unknown class " + cls);
      return nullptr;
    }
    std::string problem;
    const json* tmpl = library_.Json(path, report_, problem);
    if (!tmpl) {
      report_.Object(id, o.name(), "class", problem);
      return nullptr;
    }
    TemplateLibrary& lib = library_;
    // A separate report under the template's path, so its problems are listed against that file
    // and not the map.
    LoadReport inner(path);
    if (!TemplateLoader::BuildInto(o, *tmpl, lib, inner)) report_.Append(inner);
    // The template's first component becomes the primary one; a template may also have none.
    return o.components().empty() ? nullptr : o.components().front().get();
  }

  void Components(engine::GameObject& o, int id, const json& value) {
    if (!value.is_string()) {
      report_.Object(id, o.name(), "components", "expected class names, " + Got(value));
      return;
    }
    // Components added here never become the primary one, so an unprefixed property reaches them
    // only if the primary lacks that field.
    for (const json& cls : SplitList(value.get<std::string>())) {
      if (cls.is_string())
        assembler_.AddComponent(o, id, cls.get<std::string>(), "components");
      else
        report_.Object(id, o.name(), "components", "expected a class name, " + Got(cls));
    }
  }

  // Returns true for a known key even when its value is bad, so the caller does not report it a
  // second time as an unknown field.
  bool ObjectSetting(engine::GameObject& o, int id, const std::string& key, const json& v) {
    if (key == "tag") {
      if (v.is_string())
        o.SetTag(v.get<std::string>());
      else
        report_.Object(id, o.name(), key, "expected string, " + Got(v));
    } else if (key == "layer") {
      // A whole number written as 3.0 is refused too, since JSON reads it as a float.
      if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < 32)
        o.SetLayer(v.get<int>());
      else
        report_.Object(id, o.name(), key, "expected layer 0 to 31, " + Got(v));
    } else if (key == "active") {
      if (v.is_boolean())
        o.SetActive(v.get<bool>());
      else
        report_.Object(id, o.name(), key, "expected bool, " + Got(v));
    } else {
      return false;
    }
    return true;
  }

  TemplateLibrary& library_;
  LoadReport& report_;
  ObjectAssembler assembler_;
  // Only a starting value; Read replaces it before the first object is placed.
  TiledFrame frame_{32, 0};
};
}  // namespace

void TiledMapLoader::SetLevelMapClass(std::string cls) {
  LevelMapClass() = std::move(cls);
}

std::unique_ptr<engine::GameObject> TiledMapLoader::Load(const std::string& path,
                                                         TemplateLibrary& library,
                                                         LoadReport& report) {
  std::optional<json> map = ReadJsonFile(path, report);
  if (!map) return nullptr;
  // The root object is named after the file: `maps/level1.tmj` gives `level1`. Each load uses a
  // new reader, so ids from one map do not meet those of another.
  return MapReader(library, report).Read(*map, std::filesystem::path(path).stem().string());
}

}  // namespace content
