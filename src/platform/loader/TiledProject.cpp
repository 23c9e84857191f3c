/*
 * Builds the JSON that offers component classes and object templates to the Tiled editor. Both
 * public functions start from AllTypes, which lists the registered components and then the
 * templates, each with its members, and they differ in how they wrap that list. ToMember turns the
 * text a field gives for what it accepts into a Tiled type and a default value. No state is kept
 * between calls, so the template directory is read afresh each time.
 */
#include "platform/loader/TiledProject.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ComponentType.h"

namespace content {
namespace {
using nlohmann::json;

// `value` is the default written to the file, and its JSON type has to fit `type`: 0.0 for a
// float, "" for a string.
struct Member {
  std::string name;
  std::string type;
  json value;
};

/// A member as Tiled types it, from what the field accepts.
Member ToMember(std::string name, const std::string& accepts) {
  if (accepts == "bool") return {std::move(name), "bool", false};
  if (accepts == "int") return {std::move(name), "int", 0};
  if (accepts == "float") return {std::move(name), "float", 0.0};
  if (accepts == "colour") return {std::move(name), "color", "#ffffffff"};
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (accepts == "object reference" || accepts.rfind("reference to ", 0) == 0)
    return {std::move(name), "object", 0};
  // Whatever else a field accepts is offered as plain text.
  return {std::move(name), "string", ""};
}

std::vector<Member> FieldsOf(const ComponentType& type, const std::string& prefix) {
  std::vector<Member> out;
  // The prefix goes straight before the field name: "Arm/Body." and "mass" give "Arm/Body.mass".
  for (const FieldDesc& f : type.fields()) out.push_back(ToMember(prefix + f.name, f.typeName()));
  return out;
}

/// The fields of the components of a template's object `node` and of its
/// parts, as a map sets them: `Class.field`, `Part/Class.field`.
void TemplateFields(const ComponentRegistry& registry, const json& node, const std::string& path,
                    std::vector<Member>& out) {
  // `node` must be a JSON object, because value() throws on other kinds; both callers check this
  // first.
  for (const json& c : node.value("components", json::array())) {
    const ComponentType* type = c.is_object() && c.contains("type") && c["type"].is_string()
                                    ? registry.Find(c["type"].get<std::string>())
                                    : nullptr;
    // A malformed entry or an unregistered class adds no members, and the remaining components are
    // still listed.
    if (!type) continue;
    auto fields = FieldsOf(*type, path + type->name() + ".");
    out.insert(out.end(), fields.begin(), fields.end());
  }
  // The path grows with each level: part "Hand" inside part "Arm" gets "Arm/Hand/". A part without
  // a name is skipped with its whole subtree, since no path could address it.
  for (const json& child : node.value("children", json::array()))
    if (child.is_object() && child.contains("name") && child["name"].is_string())
      TemplateFields(registry, child, path + child["name"].get<std::string>() + "/", out);
}

/// The templates' names, with the fields a map may set on their parts.
std::vector<std::pair<std::string, std::vector<Member>>> Templates(
    const ComponentRegistry& registry, const std::string& dir) {
  std::vector<std::pair<std::string, std::vector<Member>>> out;
  std::error_code ec;
  // If the directory cannot be opened, the error goes to `ec` and the loop runs zero times,
  // leaving just the components.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions off, bad JSON yields a discarded value, which is not an object, so the next
    // line skips the file.
    json t = json::parse(in, nullptr, false);
    if (!t.is_object()) continue;
    std::vector<Member> members;
    TemplateFields(registry, t, "", members);
    out.emplace_back(entry.path().stem().string(), std::move(members));
  }
  // Directory order is unspecified; sorting keeps the output the same from run to run.
  std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.first < b.first; });
  return out;
}

std::vector<std::pair<std::string, std::vector<Member>>> AllTypes(const ComponentRegistry& registry,
                                                                  const std::string& templatesDir) {
  std::vector<std::pair<std::string, std::vector<Member>>> all;
  for (const ComponentType& t : registry.types()) all.emplace_back(t.name(), FieldsOf(t, ""));
  std::sort(all.begin(), all.end(), [](auto& a, auto& b) { return a.first < b.first; });
  // A registered component wins over a template of the same name. Templates stay behind the
  // components, each group sorted by itself.
  for (auto& t : Templates(registry, templatesDir))
    if (!registry.Find(t.first)) all.push_back(std::move(t));
  return all;
}
}  // namespace

json TiledProject::Project(const ComponentRegistry& registry, const std::string& templatesDir,
                           const std::string& objectTypesFile) {
  json types = json::array();
  // Ids follow the position in the list, so a new class that sorts early shifts the ids of those
  // after it.
  int id = 1;
  for (const auto& [name, members] : AllTypes(registry, templatesDir)) {
    json list = json::array();
    for (const Member& m : members)
      list.push_back({{"name", m.name}, {"type", m.type}, {"value", m.value}});
    types.push_back({{"id", id++},
                     {"name", name},
                     {"type", "class"},
                     {"color", "#ffa0a0a4"},
                     {"drawFill", true},
                     {"members", list},
                     {"useAs", {"property", "map", "object"}}});
  }
  return {{"automappingRulesFile", ""},         {"commands", json::array()},
          {"extensionsPath", "extensions"},     {"folders", {"."}},
          {"objectTypesFile", objectTypesFile}, {"propertyTypes", types}};
}

json TiledProject::ObjectTypes(const ComponentRegistry& registry, const std::string& templatesDir) {
  json types = json::array();
  for (const auto& [name, members] : AllTypes(registry, templatesDir)) {
    json props = json::array();
    for (const Member& m : members)
      props.push_back({{"name", m.name}, {"type", m.type}, {"value", m.value}});
    // This format calls the members `properties` and carries neither ids nor uses.
    types.push_back({{"name", name}, {"color", "#ffa0a0a4"}, {"properties", props}});
  }
  return types;
}

}  // namespace content
