/*
 * Builds a tree of game objects from template JSON by walking it recursively. TreeReader handles
 * names, ids, transforms and nesting itself and passes components and their fields to an
 * ObjectAssembler, which collects the references between objects. Only when the whole tree has
 * been read does BuildInto call Finish to bind them. Load and Build are thin layers over
 * BuildInto, and both drop the tree if a problem was reported.
 */
#include "platform/loader/TemplateLoader.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/content/FieldCodec.h"
#include "platform/content/JsonFile.h"
#include "platform/content/LoadReport.h"
#include "platform/loader/ObjectAssembler.h"
#include "platform/engine/GameObject.h"

namespace content {
namespace {
using nlohmann::json;

// Largest absolute x or y accepted for position and scale; 1e6 itself still passes.
constexpr float kMaxCoordinate = 1e6f;

/// Reads one template object into `o` and recurses into its children.
class TreeReader {
 public:
  TreeReader(ObjectAssembler& assembler, LoadReport& report)
      : assembler_(assembler), report_(report) {}

  // Name and id are read before the other keys, because problem lines and the assembler use both.
  // The JSON library iterates keys in sorted order, so "children" and "components" would otherwise
  // come ahead of "id" and "name".
  void Read(const json& j, engine::GameObject& o) {
    if (!j.is_object()) {
      report_.File("an object must be a JSON object, " + Got(j));
      return;
    }
    if (auto it = j.find("name"); it != j.end()) {
      if (it->is_string())
        o.SetName(it->get<std::string>());
      else
        report_.Object(0, o.name(), "name", "expected string, " + Got(*it));
    }
    // Cleared first, so an object without an id, or with a bad one, is not reported under its
    // parent's.
    id_ = 0;
    if (auto it = j.find("id"); it != j.end()) {
      // Accepts 1 to 2^30 - 1, compared as long long so that a large number is refused before it
      // is narrowed to int.
      if (it->is_number_integer() && it->get<long long>() > 0 && it->get<long long>() < 1 << 30)
        id_ = it->get<int>();
      else
        Problem(o, "id", "expected object id, " + Got(*it));
    }
    assembler_.AddObject(id_, o);
    for (const auto& [key, value] : j.items()) ReadKey(o, key, value);
  }

 private:
  void Problem(engine::GameObject& o, std::string_view field, std::string_view problem) {
    report_.Object(id_, o.name(), field, problem);
  }

  // Gives nullopt after reporting, so the caller leaves the transform as it was. For example,
  // [2000000, 0] decodes well but is refused as out of range.
  std::optional<engine::Vec2> Vec(engine::GameObject& o, const char* key, const json& v) {
    engine::Vec2 out;
    std::string problem = FieldCodec<engine::Vec2>::Read(v, out, assembler_);
    if (problem.empty() && (std::fabs(out.x) > kMaxCoordinate || std::fabs(out.y) > kMaxCoordinate))
      problem = "out of range, " + Got(v);
    if (!problem.empty()) {
      Problem(o, key, problem);
      return std::nullopt;
    }
    return out;
  }

  void ReadKey(engine::GameObject& o, const std::string& key, const json& v) {
    // Read has dealt with both already; without this line they would be reported as unknown keys.
    if (key == "name" || key == "id") return;
    if (key == "tag") {
      if (v.is_string())
        o.SetTag(v.get<std::string>());
      else
        Problem(o, key, "expected string, " + Got(v));
    } else if (key == "layer") {
      if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < 32)
        o.SetLayer(v.get<int>());
      else
        Problem(o, key, "expected layer 0 to 31, " + Got(v));
    } else if (key == "active") {
      if (v.is_boolean())
        o.SetActive(v.get<bool>());
      else
        Problem(o, key, "expected bool, " + Got(v));
    } else if (key == "position") {
      if (auto p = Vec(o, "position", v)) o.transform().SetLocalPosition(*p);
    } else if (key == "scale") {
      if (auto s = Vec(o, "scale", v)) o.transform().SetLocalScale(*s);
    } else if (key == "rotation") {
      if (v.is_number() && std::fabs(v.get<double>()) <= 1e6)
        o.transform().SetLocalRotation(v.get<float>());
      else
        Problem(o, key, "expected float, " + Got(v));
    } else if (key == "components") {
      ReadComponents(o, v);
    } else if (key == "children") {
      ReadChildren(o, v);
    } else {
      Problem(o, key, "unknown key");
    }
  }

  void ReadComponents(engine::GameObject& o, const json& list) {
    if (!list.is_array()) {
      Problem(o, "components", "expected list, " + Got(list));
      return;
    }
    for (const json& c : list) {
      // find is used only on an object; any other value gets end() and fails the test below, which
      // reports it and moves on to the next entry.
      auto type = c.is_object() ? c.find("type") : c.end();
      if (!c.is_object() || type == c.end() || !type->is_string()) {
        Problem(o, "components", "expected {\"type\": class, \"fields\": {...}}, " + Got(c));
        continue;
      }
      engine::Component* made = assembler_.AddComponent(o, id_, type->get<std::string>(), "type");
      auto fields = c.find("fields");
      // An unknown class has been reported by AddComponent, so its fields are skipped. An entry
      // without "fields" is fine here; Finish still reports what the class requires.
      if (!made || fields == c.end()) continue;
      if (!fields->is_object()) {
        Problem(o, type->get<std::string>(), "fields: expected object, " + Got(*fields));
        continue;
      }
      for (const auto& [name, value] : fields->items())
        assembler_.SetField(*made, id_, name, value);
    }
  }

  void ReadChildren(engine::GameObject& o, const json& list) {
    if (!list.is_array()) {
      Problem(o, "children", "expected list, " + Got(list));
      return;
    }
    for (const json& child : list) {
      // Read overwrites id_ with the child's. Since "children" sorts before "components", the
      // parent's components would be reported under the last child's id if it were not put back.
      int saved = id_;
      Read(child, *o.CreateChild("GameObject"));
      id_ = saved;
    }
  }

  ObjectAssembler& assembler_;
  LoadReport& report_;
  int id_ = 0;
};
}  // namespace

bool TemplateLoader::BuildInto(engine::GameObject& target, const json& root,
                               TemplateLibrary& library, LoadReport& report) {
  // Only errors added from here on count, so a report that already holds some does not fail this
  // template.
  size_t before = report.errors().size();
  // A new assembler for each build keeps ids local: id 1 in a template neither clashes with id 1
  // in a map nor can be reached from there.
  ObjectAssembler assembler(report, library);
  TreeReader(assembler, report).Read(root, target);
  assembler.Finish();
  return report.errors().size() == before;
}

std::unique_ptr<engine::GameObject> TemplateLoader::Build(const json& root,
                                                          TemplateLibrary& library,
                                                          LoadReport& report) {
  auto object = std::make_unique<engine::GameObject>();
  // On failure the half-built tree is destroyed here, whereas a direct caller of BuildInto keeps a
  // partly filled target.
  if (!BuildInto(*object, root, library, report)) return nullptr;
  return object;
}

std::unique_ptr<engine::GameObject> TemplateLoader::Load(const std::string& path,
                                                         TemplateLibrary& library,
                                                         LoadReport& report) {
  std::optional<json> root = ReadJsonFile(path, report);
  if (!root) return nullptr;
  return Build(*root, library, report);
}

}  // namespace content
