#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/FieldContext.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace content {

class ComponentType;
class LoadReport;
class TemplateLibrary;

/// Builds the objects of one file through the component registry: adds
/// components by class name, sets their fields from data, keeps every
/// object by its id and, once all exist, resolves the references between
/// them. Every problem goes to the report against the object it concerns.
class ObjectAssembler : public ObjectIdContext {
 public:
  ObjectAssembler(LoadReport& report, TemplateLibrary& templates);

  /// Makes `object` reachable as `id` by references; a repeated id is an error.
  void AddObject(int id, engine::GameObject& object);
  /// Adds a registered component by class name (or old name); null and a
  /// problem under `field` when no class has that name.
  engine::Component* AddComponent(engine::GameObject& object, int id, std::string_view className,
                                  std::string_view field);
  /// Sets `key` on one component; "enabled" (bool) switches any component.
  void SetField(engine::Component& c, int id, std::string_view key, const nlohmann::json& value);
  /// Sets `key` ("field" or "Class.field") on the object: an unprefixed field
  /// goes to the first component that has it, `primary` first. "Child/Path/key"
  /// sets `key` on that descendant (a part of a template) instead.
  void SetObjectField(engine::GameObject& object, int id, std::string_view key,
                      const nlohmann::json& value, engine::Component* primary);
  /// Resolves the references and reports required fields never given.
  void Finish();

  void Defer(int id, std::function<std::string(engine::GameObject&)> bind) override;
  std::shared_ptr<const engine::GameObject> LoadTemplate(const std::string& path,
                                                         std::string& problem) override;
  /// Checks that the file is there; builds it from its own library when asked.
  DeferredTemplate::Build DeferTemplate(const std::string& path, std::string& problem) override;
  std::string AssetPath(const std::string& path) override;

 private:
  struct Where {
    int id;
    std::string name;
    std::string field;
  };
  struct Pending {
    int target;
    std::function<std::string(engine::GameObject&)> bind;
    Where where;
  };
  void Problem(const Where& w, std::string_view problem);
  engine::Component* FindOnObject(engine::GameObject& object, std::string_view className);

  LoadReport& report_;
  TemplateLibrary& templates_;
  std::map<int, engine::GameObject*> objects_;
  std::vector<Pending> pending_;
  // Components made here, with the fields data gave them, for required checks.
  std::vector<std::pair<engine::Component*, Where>> made_;
  std::map<const engine::Component*, std::set<std::string>> given_;
  Where current_{};
};

}  // namespace content
